// A scripted plug-in from the plug-ins folder (spln_load.plugins/Watcher.spln)
// joins a new document the first time it comes to the front: its script
// hears "created", "scriptTagChanged" and "docLoaded", then the document's
// "docSelected", and as an observer of the items tagged "box" it hears their
// changes. A damaged file beside it (broken.spln) loads nothing. The saved
// document carries the plug-in, which the inspect step lists.
var doc = app.documents.add();
app.idle(100);
$.writeln("document in front");
var box = doc.rectangles.add([0, 0, 10, 10]);
box.label = "box";
app.idle(100);
box.move(undefined, [5, 5]);
app.idle(100);
doc.save("spln.zzdoc");
$.writeln("saved");
