// An item with a component ID starts every print with a fresh answer, as
// other items do: it stops the first job only, remembering in its own data
// store that it did, and the second job prints.
var doc = app.documents.add();
var item = doc.rectangles.add([0, 0, 10, 10]);
item.label = "guarded";
item.eventFilter = "docPrint";
item.javaScript =
  "$.writeln('  heard ' + theItem.eventCode + ', answer ' + theItem.tempDataStore);\n" +
  "if (theItem.dataStore != 'stopped once') {\n" +
  "  theItem.dataStore = 'stopped once';\n" +
  "  theItem.tempDataStore = true;\n" +
  "}\n";
item.componentID = "com.example.guard";
$.writeln("first job printed: " + doc.print("first.txt"));
$.writeln("second job printed: " + doc.print("second.txt"));
