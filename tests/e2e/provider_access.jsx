// Component access: once an item belongs to a component, a script of no
// component reads empty values and its writes are dropped without an error.
// Read-only properties refuse puts on items the script may touch, and let
// them pass silently on items it may not ("observers" refuses always).
function attempt(what, f) {
  try {
    var r = f();
    $.writeln(what + ": ok" + (r === undefined ? "" : " " + r));
  } catch (e) {
    $.writeln(what + ": " + e.message);
  }
}
var doc = app.documents.add();
var open = doc.rectangles.add([0, 0, 10, 10]);
var owned = doc.rectangles.add([20, 20, 30, 30]);
owned.eventFilter = "moved";
owned.javaScript = "var owned = true;";
owned.dataStore = "secret";
owned.useDebugger = true;
owned.contextMenu = "Owned entry";
owned.componentID = "com.example.owner";

attempt("componentID", function () { return "[" + owned.componentID + "]"; });
attempt("eventFilter", function () { return "[" + owned.eventFilter + "]"; });
attempt("javaScript", function () { return "[" + owned.javaScript + "]"; });
attempt("dataStore", function () { return "[" + owned.dataStore + "]"; });
attempt("tempDataStore", function () { return "[" + owned.tempDataStore + "]"; });
attempt("useDebugger", function () { return owned.useDebugger; });
attempt("contextMenu", function () { return owned.contextMenu.length; });
attempt("observers", function () { return owned.observers.length; });
attempt("subjects", function () { return owned.subjects.length; });
attempt("eventSource", function () { return typeof owned.eventSource; });

attempt("put javaScript", function () { owned.javaScript = "changed"; });
attempt("put eventFilter", function () { owned.eventFilter = "*"; });
attempt("put dataStore", function () { owned.dataStore = "changed"; });
attempt("put componentID", function () { owned.componentID = ""; });
attempt("put eventFilter as a number", function () { owned.eventFilter = 7; });
attempt("still owned", function () { return "[" + owned.componentID + "] [" + owned.javaScript + "]"; });

var readOnly = ["eventCode", "eventData", "eventSource", "subjects", "observers"];
for (var i = 0; i < readOnly.length; ++i) {
  var name = readOnly[i];
  attempt("put " + name + " on the open item", function () { open[name] = "x"; });
  attempt("put " + name + " on the owned item", function () { owned[name] = "x"; });
}

// Documents and the application carry no record: empty values, dropped writes.
attempt("document javaScript", function () { return "[" + doc.javaScript + "]"; });
attempt("put document javaScript", function () { doc.javaScript = "x"; });
attempt("document tempDataStore", function () { return "[" + doc.tempDataStore + "]"; });
attempt("application eventFilter", function () { return "[" + app.eventFilter + "]"; });
attempt("application observers", function () { return app.observers.length; });

// The saved record shows what the dropped writes left alone.
doc.save(new File("access.zzdoc"));
