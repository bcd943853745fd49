// Page items that carry behaviour: each box below holds a script record
// (an event filter and a piece of JavaScript). The host runs an item's
// script when it is idle after something the filter accepts happened to
// the item; `theItem` is the item and `theItem.eventCode` the event.
var doc = app.documents.add();

var box = doc.rectangles.add([0, 0, 10, 20]);
box.label = "price";
box.eventFilter = "modified";
box.javaScript =
    "var b = theItem.geometricBounds;" +
    "$.writeln('  price box ' + theItem.eventCode + ': ' + (b[3] - b[1]) + ' wide, left edge at ' + b[1]);";

// A second box observes every item whose label matches "price*".
var watcher = doc.rectangles.add([40, 0, 50, 20]);
watcher.subjectScriptTagExpression = "price*";
watcher.eventFilter = "subjectModified";
watcher.javaScript = "$.writeln('  watcher: ' + theItem.eventCode + ' of ' + theItem.eventSource.label);";
app.idle(100);

$.writeln("resizing the price box");
box.geometricBounds = [0, 0, 10, 35];
app.idle(100);

$.writeln("moving it");
box.move(undefined, [5, 5]);
app.idle(100);

$.writeln("undoing the move: undo is not an event");
doc.undo();
app.idle(100);
doc.close();
