// The document signals: a save and a save-as both send "docSaved"; a
// reverted document is wired again, so its items go on hearing changes; a
// closed document's items hear nothing more.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "docSaved,modified";
box.javaScript = "$.writeln('  box heard ' + theItem.eventCode);";
app.idle(100);
doc.save(new File("signals.zzdoc"));
$.writeln("saved as");
app.idle(100);
box.move(undefined, [1, 1]);
$.writeln("moved");
app.idle(100);
doc.save();
$.writeln("saved");
app.idle(100);

// The revert drops what the document still had queued.
box.move(undefined, [1, 1]);
doc.revert();
$.writeln("moved, then reverted");
app.idle(100);
var again = app.activeDocument.rectangles.item(0);
again.move(undefined, [2, 2]);
$.writeln("moved after revert");
app.idle(100);
app.activeDocument.close();
$.writeln("closed");
app.idle(1000);
