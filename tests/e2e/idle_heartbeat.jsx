// While the host is idle an item that accepts "idle" hears it about once a
// second (every 20th run of the document's 50 ms idle task); an item that
// does not accept it hears nothing, and a closed document's items fall
// silent.
var doc = app.documents.add();
var ticker = doc.rectangles.add([0, 0, 10, 10]);
ticker.eventFilter = "idle";
ticker.javaScript = "$.writeln('  ticker: ' + theItem.eventCode);";
var quiet = doc.rectangles.add([20, 20, 30, 30]);
quiet.eventFilter = "selected";
quiet.javaScript = "$.writeln('  quiet: ' + theItem.eventCode);";

// Nothing in the first half second, then one "idle" in every second.
app.idle(500);
$.writeln("0.5 s");
for (var second = 1; second <= 3; second++) {
  app.idle(1000);
  $.writeln((second + 0.5) + " s");
}
doc.close();
app.idle(3000);
$.writeln("closed, 3 s later");
