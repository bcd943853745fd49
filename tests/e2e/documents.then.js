// Second session: the saved document comes back with its items.
var doc = app.open("saved.zzdoc");
$.writeln("reopened " + doc.name + " with " + doc.pageItems.length + " items");
for (var i = 0; i < doc.pageItems.length; i++) {
  var item = doc.pageItems.item(i);
  $.writeln("  " + item.label + " [" + item.geometricBounds + "]" +
            (item.contents !== undefined ? " \"" + item.contents + "\"" : ""));
}
