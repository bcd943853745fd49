// A script registers script menu items: under the configured menu path, or
// under a path of its own; choosing one runs its event on the matching items.
var doc = app.documents.add();
var a = doc.rectangles.add([0, 0, 10, 10]);
a.label = "alpha";
a.eventFilter = "menuHello";
a.javaScript = "$.writeln('alpha heard ' + theItem.eventCode);";
$.writeln("register: " + app.registerMenuItem("menuHello", "Say hello"));
var items = app.menuItems();
for (var i = 0; i < items.length; ++i) if (items[i].indexOf("hello") >= 0 || items[i].indexOf("Zendrel") >= 0) $.writeln(items[i]);
$.writeln("enabled: " + app.isMenuEnabled("Main:Zendrel:Say hello"));
app.chooseMenu("Main:Zendrel:Say hello");
app.idle(100);
app.registerMenuItem("menuOther", "Tools:Other thing");
var items = app.menuItems();
for (var i = 0; i < items.length; ++i) if (items[i].indexOf("Other") >= 0) $.writeln(items[i]);
try { app.registerMenuItem("menuX"); } catch (e) { $.writeln("error: " + e.message); }
