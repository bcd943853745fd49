// "Zendrel/MenuName.txt" in the plug-ins folder moves the plug-in's menu: the
// About item and the script menu items a script registers appear under the
// path it names.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "menuGreet";
box.javaScript = "$.writeln('box heard ' + theItem.eventCode);";
app.registerMenuItem("menuGreet", "Greet");
var items = app.menuItems();
for (var i = 0; i < items.length; ++i)
  if (items[i].indexOf("Item scripts") >= 0 || items[i].indexOf("Zendrel") >= 0) $.writeln(items[i]);
app.chooseMenu("Main:Tools:Item scripts:Greet");
app.idle(100);
