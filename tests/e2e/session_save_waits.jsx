// A save issued while the document is busy (here by an item's own script,
// with its "docSave" still queued behind it) is held back: the items hear
// "docSave" first, the save runs once the queue is empty, and then they hear
// "docSaved".
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "modified,docSave,docSaved";
box.javaScript =
    "$.writeln('  box heard ' + theItem.eventCode + ', modified: ' + app.activeDocument.modified);" +
    "if (theItem.eventCode == 'modified') {" +
    "  app.activeDocument.save();" +
    "  $.writeln('  box asked for a save, modified: ' + app.activeDocument.modified);" +
    "}";
doc.save("waits.zzdoc");
app.idle(100);
$.writeln("saved once");

box.move(undefined, [5, 5]);
$.writeln("moved, modified: " + doc.modified);
app.idle(1000);
$.writeln("idle, modified: " + doc.modified);
