// A document's items hear "docLoaded" and then "docSelected" the first time
// the document comes to the front, "docDeselected" when another document
// comes in front of it, and "docSelected" (but no second "docLoaded") when it
// is in front again. Closing a document deselects it too, which its items
// hear inside the close.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "docLoaded,docSelected,docDeselected";
box.javaScript = "$.writeln('  box heard ' + theItem.eventCode);";
doc.save("front.zzdoc");
doc.close();
app.idle(100);
$.writeln("saved and closed");

var again = app.open("front.zzdoc");
$.writeln("opened");
app.idle(100);
var other = app.documents.add();
$.writeln("second document in front");
app.idle(100);
other.close();
$.writeln("second document closed");
app.idle(100);
again.close();
$.writeln("closed");
app.idle(100);
