// Script menu items: registered under their paths, chosen as a user would;
// "menu..." codes run on every item of the front document whose filter
// matches, "subject..." codes on the observers of the selection, other
// codes on the selected items. Their states come from the items' filters
// and, where those accept "enableMenus", from the items' answers.
var doc = app.documents.add();
function box(label, filter, script) {
  var r = doc.rectangles.add([0, 0, 10, 10]);
  r.label = label;
  r.eventFilter = filter;
  r.javaScript = "$.writeln('  ' + theItem.label + ' ran ' + theItem.eventCode" +
                 " + (theItem.eventCode == 'enableMenus' ? ' [' + theItem.eventData + ']' : ''));" + (script || "");
  return r;
}
var answer = "if (theItem.eventCode == 'enableMenus') theItem.dataStoreSet('', theItem.dataStoreGet('answer', true), true);";
var a = box("a", "menuAll,pick");
var b = box("b", "menuAll,pick");
var watcher = box("watcher", "subjectPeek");
watcher.subjectScriptTagExpression = "a";
app.idle(100);

app.registerMenuItem("menuAll", "Everything");                 // under the plug-in's menu
app.registerMenuItem("pick", "Main:Scripts:Pick");
app.registerMenuItem("subjectPeek", "Main:Scripts:Peek");
app.registerMenuItem("separator", "Main:Scripts:-");
app.registerMenuItem("menuLast", "Main:Scripts:.Last");       // a leading dot is not shown
app.registerMenuItem("pick", "Main:Scripts:Pick again");      // known code: item unchanged
$.writeln(app.menuItems().join("\n"));

$.writeln("menuAll, nothing selected:");
app.chooseMenu("Main:Zendrel:Everything");
app.select([b]);
app.idle(100);
$.writeln("pick, b selected:");
app.chooseMenu("Main:Scripts:Pick");
app.select([a]);
app.idle(100);
$.writeln("peek, a selected:");
app.chooseMenu("Main:Scripts:Peek");
$.writeln("menuLast has no item to run: " + app.isMenuEnabled("Main:Scripts:Last"));
try { app.chooseMenu("Main:Scripts:Last"); } catch (e) { $.writeln("error: " + e.message); }
try { app.chooseMenu("Main:Scripts:Nothing"); } catch (e) { $.writeln("error: " + e.message); }
try { app.isMenuEnabled("Main:Scripts:-"); } catch (e) { $.writeln("error: " + e.message); }

// States asked of the items' scripts.
var u1 = box("u1", "menuOn,menuOff,menuTwice,enableMenus", answer);
var u2 = box("u2", "menuTwice,enableMenus", answer);
var g = box("g", "menuG1,menuG2,menuG3,menuTwice,enableMenus", answer);
g.dataStoreSet("$GROUP_EVENTS$", true);
var free = box("free", "menuG3", "");
u1.dataStoreSet("answer", true, true);
u2.dataStoreSet("answer", false, true);
g.dataStoreSet("answer", [true, false], true);
app.idle(100);
var codes = ["menuTwice", "menuOn", "menuG1", "menuG2", "menuG3"];
for (var i = 0; i < codes.length; ++i) app.registerMenuItem(codes[i], "Main:States:" + codes[i]);
$.writeln("menuTwice: " + app.isMenuEnabled("Main:States:menuTwice"));
$.writeln("states: " + app.isMenuEnabled("Main:States:menuOn") + " " + app.isMenuEnabled("Main:States:menuG1") + " " +
          app.isMenuEnabled("Main:States:menuG2") + " " + app.isMenuEnabled("Main:States:menuG3"));
$.writeln("g answers a string, u1 stops asking:");
g.dataStoreSet("answer", "maybe", true);
u1.eventFilter = "menuOn";
$.writeln("menuG1: " + app.isMenuEnabled("Main:States:menuG1"));
app.chooseMenu("Main:States:menuOn");
$.writeln("an answer left in the record keeps counting:");
var once = box("once", "menuOnce,enableMenus",
               "if (theItem.eventCode == 'enableMenus' && !theItem.dataStoreGet('asked', true)) {" +
               " theItem.dataStoreSet('asked', true, true); theItem.dataStoreSet('', true, true); }");
app.idle(100);
app.registerMenuItem("menuOnce", "Main:Once:menuOnce");
$.writeln("menuOnce: " + app.isMenuEnabled("Main:Once:menuOnce"));
$.writeln("menuOnce: " + app.isMenuEnabled("Main:Once:menuOnce"));
doc.close();
$.writeln("no document: " + app.isMenuEnabled("Main:States:menuOn"));
