// Saving an item as a scripted plug-in: the file appears in the plug-ins
// folder, a new document loads it as a scripted-plug-in object that runs its
// script, and the document lists it by tag; names that are no single file
// name, and items of another component, write nothing.
function attempt(what, f) {
  try {
    var r = f();
    $.writeln(what + ": " + (r === undefined ? "ok" : r));
  } catch (e) {
    $.writeln(what + ": error: " + e.message);
  }
}
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.label = "greeter";
box.eventFilter = "docLoaded, hello";
box.javaScript = "$.writeln('  ' + theItem.label + ' heard ' + theItem.eventCode);";
box.dataStoreSet("kept", "with the plug-in");
attempt("save", function () { return box.saveToScriptedPlugin("Greeter"); });
attempt("save compressed", function () { return box.saveToScriptedPlugin("GreeterSmall", true); });
attempt("a name with a separator", function () { return box.saveToScriptedPlugin("../Escape"); });
attempt("an empty name", function () { return box.saveToScriptedPlugin(""); });
attempt("missing name", function () { return box.saveToScriptedPlugin(); });
var foreign = doc.rectangles.add([20, 0, 30, 10]);
foreign.componentID = "com.example.other";
attempt("another component", function () { return foreign.saveToScriptedPlugin("Foreign"); });
$.writeln("-- a new document");
var second = app.documents.add();
app.idle(100);
var loaded = second.getLoadedScriptedPlugins("*");
$.writeln("loaded: " + loaded.length);
for (var i = 0; i < loaded.length; ++i) $.writeln("  " + loaded[i].label + " [" + loaded[i].dataStoreGet("kept") + "]");
attempt("by tag", function () { return second.getLoadedScriptedPlugins("greet*").length; });
attempt("no match", function () { return second.getLoadedScriptedPlugins("zeta").length; });
attempt("from an item", function () { return box.getLoadedScriptedPlugins("*"); });
