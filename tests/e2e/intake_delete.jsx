// A deleted item hears "delete" inside the deleting command, while it still
// exists; the items around it do not.
var doc = app.documents.add();
var doomed = doc.rectangles.add([0, 0, 10, 10]);
doomed.eventFilter = "delete";
doomed.javaScript = "$.writeln('  ' + theItem.name + ' heard ' + theItem.eventCode);";
doomed.name = "doomed";
var kept = doc.rectangles.add([20, 20, 30, 30]);
kept.eventFilter = "delete";
kept.javaScript = "$.writeln('  kept heard ' + theItem.eventCode);";
app.idle(100);
$.writeln("removing");
doomed.remove();
$.writeln("removed; items left: " + doc.rectangles.length);
app.idle(100);
doc.close();
