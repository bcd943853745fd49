// Failures of the plug-in's properties reach the script as errors with the
// plug-in's text; values of the wrong kind are reported by the host, naming
// the property's ID. A caught error leaves the record as it was.
function attempt(what, f) {
  try {
    var r = f();
    $.writeln(what + ": ok" + (r === undefined ? "" : " " + r));
  } catch (e) {
    $.writeln(what + ": " + e.message);
  }
}
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
var owned = doc.rectangles.add([20, 20, 30, 30]);
owned.componentID = "someone";
box.eventFilter = "modified";
box.useDebugger = true;

var pointer = ["mouseXPos", "mouseYPos", "modifierKeys"];
var targets = [["item", box], ["owned item", owned], ["document", doc], ["application", app]];
for (var i = 0; i < pointer.length; ++i) {
  for (var t = 0; t < targets.length; ++t) {
    var name = pointer[i], target = targets[t][1];
    attempt("get " + name + " on the " + targets[t][0], function () { return target[name]; });
    attempt("put " + name + " on the " + targets[t][0], function () { target[name] = 1; });
  }
}

attempt("eventFilter as a number", function () { box.eventFilter = 12; });
attempt("eventFilter as a list", function () { box.eventFilter = ["a"]; });
attempt("eventFilter as undefined", function () { box.eventFilter = undefined; });
attempt("javaScript as a boolean", function () { box.javaScript = true; });
attempt("useDebugger as a string", function () { box.useDebugger = "no"; });
attempt("useDebugger as a number", function () { box.useDebugger = 0; });
attempt("record unchanged", function () { return box.eventFilter + " " + box.useDebugger + " [" + box.javaScript + "]"; });
// The data stores take any value.
attempt("dataStore as a boolean", function () { box.dataStore = false; return box.dataStore; });
attempt("tempDataStore as a number", function () { box.tempDataStore = 3.5; return box.tempDataStore; });
// A removed item is gone for every property.
box.remove();
attempt("eventFilter of a removed item", function () { return box.eventFilter; });
