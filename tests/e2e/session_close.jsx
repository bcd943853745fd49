// Closing a document whose items take part in events: they hear
// "docDeselected" and then "docClose", inside the close, before it is done.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "docDeselected,docClose";
box.javaScript = "$.writeln('  box heard ' + theItem.eventCode + ', documents open: ' + app.documents.length);";
app.idle(100);
$.writeln("set up");
doc.close();
$.writeln("closed, documents open: " + app.documents.length);
app.idle(100);
