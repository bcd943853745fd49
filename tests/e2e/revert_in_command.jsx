// An item script that reverts its own document while the host is inside a
// command on that document (the delete that removes an item, or the save or
// close that gives the scripts their events) is refused with an error: the
// running command still works on the document's objects. (The save that sets
// each document up is heard too.) Outside any command the revert goes ahead.
var reverter =
    "try { app.activeDocument.revert(); $.writeln('  ' + theItem.eventCode + ': reverted'); }" +
    " catch (e) { $.writeln('  ' + theItem.eventCode + ': ' + e.message); }";
function setUp(filter) {
  var doc = app.documents.add();
  var box = doc.rectangles.add([0, 0, 10, 10]);
  box.label = "victim";
  var watcher = doc.rectangles.add([20, 20, 30, 30]);
  watcher.subjectScriptTagExpression = "victim";
  watcher.eventFilter = filter;
  watcher.javaScript = reverter;
  if (filter === "delete") {
    box.eventFilter = filter;
    box.javaScript = reverter;
  }
  doc.save(new File("reverted.zzdoc"));
  app.idle(100);
  return doc;
}
var steps = [
  ["delete", function (doc) { doc.rectangles.item(0).remove(); }],
  ["subjectDelete", function (doc) { doc.rectangles.item(0).remove(); }],
  ["docSave", function (doc) { doc.save(); }],
  ["docDeselected,docClose", function (doc) { doc.close(); }]
];
for (var i = 0; i < steps.length; i++) {
  $.writeln(steps[i][0] + ":");
  var doc = setUp(steps[i][0]);
  steps[i][1](doc);
  app.idle(100);
  $.writeln("  documents open: " + app.documents.length);
  while (app.documents.length > 0) app.documents.item(0).close();
}
$.writeln("outside any command:");
var doc = setUp("none");
doc.rectangles.add([40, 40, 50, 50]);
doc = doc.revert();
$.writeln("  reverted to " + doc.rectangles.length + " items; documents open: " + app.documents.length);
