// The script record of a page item through the plug-in's properties: each
// put is an undoable command, each get reads the record back.
function show(what, value) {
  $.writeln(what + ": " + (typeof value) + " " + value);
}
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
show("new filter", box.eventFilter);
show("new script", box.javaScript);
show("new flag", box.useDebugger);

box.eventFilter = "modified";
box.javaScript = "var moved = true;";
box.subjectScriptTagExpression = "price*";
box.displayErrorDialogs = true;
box.useDebugger = true;
show("eventFilter", box.eventFilter);
show("javaScript", box.javaScript);
show("subjectScriptTagExpression", box.subjectScriptTagExpression);
show("displayErrorDialogs", box.displayErrorDialogs);
show("useDebugger", box.useDebugger);
show("componentID", box.componentID);

box.dataStore = "kept";
show("dataStore string", box.dataStore);
box.dataStore = 42;
show("dataStore number", box.dataStore);
box.dataStore = [1, "two", true];
show("dataStore list", box.dataStore.length + " " + box.dataStore.join("|"));
box.tempDataStore = "for now";
show("tempDataStore", box.tempDataStore);
box.contextMenu = ["Hello", ["Run it", "run"]];
var menu = box.contextMenu;
show("contextMenu", menu.length + " " + menu[0] + " " + menu[1].join("/"));

// Each put is one step of the document's undo history.
box.javaScript = "var second = 1;";
doc.undo();
show("script after undo", box.javaScript);
doc.redo();
show("script after redo", box.javaScript);

// Outside a running event the event properties read empty.
show("eventCode", box.eventCode);
show("eventData", box.eventData);
show("eventSource", box.eventSource);
show("observers", box.observers.length);
show("subjects", box.subjects.length);

// A second item is independent.
var other = doc.ovals.add([20, 20, 30, 30]);
show("other filter", other.eventFilter);
other.eventFilter = "*";
show("both filters", box.eventFilter + " " + other.eventFilter);
