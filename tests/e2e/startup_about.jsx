// Start-up places the plug-in's About item under the configured menu path
// (the default one here: no menu name file); choosing it shows the About
// dialog with its title, the product name as group title and the text.
var items = app.menuItems();
for (var i = 0; i < items.length; ++i) if (items[i].indexOf("About") >= 0) $.writeln(items[i]);
app.chooseMenu("Main:Zendrel:About Zendrel Runtime...");
$.writeln("after the dialog");
