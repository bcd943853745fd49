// An item with a filter and a script runs it at the next idle after it is
// moved, resized or renamed; changes made before that idle merge into one
// run, and undoing a change is not a change the item hears.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "modified";
box.javaScript = "$.writeln('  box heard ' + theItem.eventCode);";
var other = doc.ovals.add([20, 20, 30, 30]);
other.eventFilter = "modified";
other.javaScript = "$.writeln('  other heard ' + theItem.eventCode);";
app.idle(100);
$.writeln("set up");

box.move(undefined, [5, 5]);
$.writeln("moved");
app.idle(100);
box.geometricBounds = [0, 0, 20, 30];
$.writeln("resized");
app.idle(100);
box.name = "Box";
$.writeln("renamed");
app.idle(100);
box.move(undefined, [1, 1]);
box.move([40, 40]);
other.move(undefined, [1, 1]);
$.writeln("moved both, box twice");
app.idle(100);
doc.undo();
$.writeln("undone");
app.idle(100);
doc.close();
