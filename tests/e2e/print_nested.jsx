// A print started from inside a print hook's script is stopped at once and
// raises no event; the outer job goes on and its documents still hear
// "docPrinted". A script's own outcome does not change how the outer job
// ends.
var doc = app.documents.add();
var item = doc.rectangles.add([0, 0, 10, 10]);
item.label = "item";
item.eventFilter = "docPrint*";
item.javaScript =
  "$.writeln('  heard ' + theItem.eventCode + (theItem.eventData ? ' (' + theItem.eventData + ')' : ''));\n" +
  "if (theItem.eventCode == 'docPrintConfigure')\n" +
  "  $.writeln('  inner job printed: ' + app.activeDocument.print('inner.txt'));\n";
$.writeln("outer job printed: " + doc.print("outer.txt"));
$.writeln("inner output written: " + new File("inner.txt").exists);
$.writeln("another job printed: " + doc.print("again.txt"));
