// The layout context menu shows the entries that every selected item
// offers; the items' "loadContextMenu" scripts and their observers'
// "subjectLoadContextMenu" scripts may set the descriptions each time the
// menu opens. Choosing an entry runs its code on the selection, or on the
// observers of the selection for a "subject..." code.
var doc = app.documents.add();
function box(label, filter, script) {
  var r = doc.rectangles.add([0, 0, 10, 10]);
  r.label = label;
  r.eventFilter = filter;
  r.javaScript = "$.writeln('  ' + theItem.label + ' ran ' + theItem.eventCode);" + (script || "");
  return r;
}
var a = box("a", "loadContextMenu,pick,Shared",
            "if (theItem.eventCode == 'loadContextMenu') theItem.contextMenu = [['Pick it', 'pick'], 'Shared'];");
var b = box("b", "Shared");
b.contextMenu = ["Shared", ["Only b", "onlyB"], [".Dotted", "dotted"]];
var watcher = box("watcher", "subjectPeek,subjectLoadContextMenu",
                  "if (theItem.eventCode == 'subjectLoadContextMenu') theItem.contextMenu = [['Peek', 'subjectPeek']];");
watcher.subjectScriptTagExpression = "a";
var plain = doc.rectangles.add([0, 0, 5, 5]);  // no record
app.idle(100);

$.writeln("nothing selected: [" + app.contextMenuItems().join("|") + "]");
app.select([a]);
$.writeln("a: [" + app.contextMenuItems().join("|") + "]");
app.chooseContextMenu("Zendrel:Pick it");
app.chooseContextMenu("Zendrel:Peek");
app.select([b]);
$.writeln("b: [" + app.contextMenuItems().join("|") + "]");
app.select([a, b]);
$.writeln("a and b: [" + app.contextMenuItems().join("|") + "]");
app.chooseContextMenu("Zendrel:Shared");
try { app.chooseContextMenu("Zendrel:Pick it"); } catch (e) { $.writeln("error: " + e.message); }
app.select([a, b, plain]);
$.writeln("with an item without a record: [" + app.contextMenuItems().join("|") + "]");

// Sixty common entries: the first fifty are shown.
var many = [];
for (var i = 0; i < 60; ++i) many.push(["E" + i, "e" + i]);
var c = box("c", "e49,e50");
c.contextMenu = many;
app.select([c]);
var shown = app.contextMenuItems();
$.writeln(shown.length + " entries, first " + shown[0] + ", last " + shown[shown.length - 1]);
app.chooseContextMenu("Zendrel:E49");
