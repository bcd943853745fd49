// Items with a record hear "selected" and "deselected" as the selection
// changes; an item without one hears nothing. When another document comes
// to the front, its selection counts as the new one, and the items of the
// first document are told, in their own document, that they are deselected.
function box(doc, label) {
  var r = doc.rectangles.add([0, 0, 10, 10]);
  r.label = label;
  r.eventFilter = "selected,deselected";
  r.javaScript = "$.writeln('  ' + theItem.label + ' ' + theItem.eventCode);";
  return r;
}
var one = app.documents.add();
var a = box(one, "a");
var b = box(one, "b");
var plain = one.rectangles.add([0, 0, 5, 5]);
app.idle(100);
$.writeln("select a");
app.select([a]);
app.idle(100);
$.writeln("select a and b");
app.select([a, b]);
app.idle(100);
$.writeln("select b and the item without a record");
app.select([b, plain]);
app.idle(100);

$.writeln("a second document comes to the front");
var two = app.documents.add();
var c = box(two, "c");
app.idle(100);
$.writeln("c selected");
app.select([c]);
app.idle(100);
$.writeln("nothing selected");
app.select([]);
app.idle(100);
$.writeln("the first document back in front");
two.close();
app.idle(100);
