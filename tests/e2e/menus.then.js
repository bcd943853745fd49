// A new session: the script menu items are gone until the codes are
// registered again (only the plug-in's About item stands); a code keeps its
// slot and takes the name it is registered with now.
$.writeln("items: " + app.menuItems().length);
var doc = app.documents.add();
var a = doc.rectangles.add([0, 0, 10, 10]);
a.label = "a";
a.eventFilter = "pick";
a.javaScript = "$.writeln('  a ran ' + theItem.eventCode);";
app.registerMenuItem("pick", "Main:Scripts:Pick again");
$.writeln(app.menuItems().join("\n"));
app.select([a]);
app.chooseMenu("Main:Scripts:Pick again");
