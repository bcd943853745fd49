// An observer item hears "subjectModified" when an item whose label (script
// tag) matches its subject expression changes; relabelling re-links it.
var doc = app.documents.add();
var price = doc.rectangles.add([0, 0, 10, 10]);
price.label = "price-1";
var watcher = doc.rectangles.add([20, 20, 30, 30]);
watcher.subjectScriptTagExpression = "price*";
watcher.eventFilter = "subjectModified";
watcher.javaScript = "$.writeln('  watcher heard ' + theItem.eventCode);";
app.idle(100);
$.writeln("set up");

price.move(undefined, [1, 1]);
$.writeln("price-1 moved");
app.idle(100);
price.label = "cost";
app.idle(100);
price.move(undefined, [1, 1]);
$.writeln("relabelled cost, moved");
app.idle(100);
price.label = "price-2";
app.idle(100);
price.geometricBounds = [0, 0, 40, 40];
$.writeln("relabelled price-2, resized");
app.idle(100);
doc.close();
