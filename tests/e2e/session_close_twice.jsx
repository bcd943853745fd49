// An item's script that closes its own document twice: both closes are held
// while the script runs (the document is busy), the items hear "docClose"
// only once, and the document closes once the queue is empty.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "modified,docDeselected,docClose";
box.javaScript =
    "$.writeln('  box heard ' + theItem.eventCode);" +
    "if (theItem.eventCode == 'modified') {" +
    "  app.activeDocument.close();" +
    "  app.activeDocument.close();" +
    "  $.writeln('  box closed its document twice, documents open: ' + app.documents.length);" +
    "}";
app.idle(100);
box.move(undefined, [5, 5]);
$.writeln("moved");
app.idle(1000);
$.writeln("idle, documents open: " + app.documents.length);
