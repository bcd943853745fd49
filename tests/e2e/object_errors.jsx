// Host objects refuse what they cannot do with a JavaScript error that says
// why; the script can catch it and go on.
function attempt(what, f) {
  try {
    f();
    $.writeln(what + ": accepted");
  } catch (e) {
    $.writeln(what + ": " + e.message);
  }
}
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
attempt("read-only property", function () { app.name = "other"; });
attempt("bounds with three numbers", function () { box.geometricBounds = [1, 2, 3]; });
attempt("bounds upside down", function () { doc.ovals.add([10, 10, 0, 0]); });
attempt("group of nothing", function () { doc.groups.add([]); });
attempt("record with a free key", function () { box.dataStore = {width: 3}; });
attempt("record with a four-character key", function () { box.dataStore = {abcd: 3}; });
box.remove();
attempt("removed item", function () { return box.label; });
$.writeln("still running, items " + doc.pageItems.length);
