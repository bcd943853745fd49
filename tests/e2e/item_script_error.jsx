// A failing item script whose record asks for error dialogs is reported as
// an error alert naming the item (its label, else its specifier) and the
// line in the item's own script; with the flag off nothing is shown. The
// automation script goes on either way.
var doc = app.documents.add();
var named = doc.rectangles.add([0, 0, 10, 10]);
var unnamed = doc.rectangles.add([20, 0, 30, 10]);
var quiet = doc.rectangles.add([40, 0, 50, 10]);
named.label = "named";
quiet.label = "quiet";
var items = [named, unnamed, quiet];
for (var i = 0; i < items.length; ++i) {
  items[i].eventFilter = "modified";
  items[i].displayErrorDialogs = items[i] !== quiet;
}
named.javaScript = "missingOnLineOne();";
unnamed.javaScript = "var fine = 1;\n\nthrow new Error('on line three');";
quiet.javaScript = "missingQuietly();";
for (var i = 0; i < items.length; ++i) items[i].move(undefined, [5 + i, 5]);
app.idle(100);
$.writeln("the automation script goes on");
