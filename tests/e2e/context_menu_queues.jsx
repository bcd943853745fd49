// Opening the layout context menu first runs what every open document has
// queued (here a move in a document behind the front one), then the
// selection's "loadContextMenu" scripts.
function box(doc, label, filter) {
  var r = doc.rectangles.add([0, 0, 10, 10]);
  r.label = label;
  r.eventFilter = filter;
  r.javaScript = "$.writeln('  ' + theItem.label + ' ran ' + theItem.eventCode);";
  return r;
}
var one = app.documents.add();
var x = box(one, "x", "modified");
app.idle(100);
var two = app.documents.add();
var y = box(two, "y", "loadContextMenu");
app.idle(100);
x.move(undefined, [1, 1]);
$.writeln("x moved; context menu opens on y");
app.select([y]);
app.contextMenuItems();
$.writeln("done");
app.idle(100);
