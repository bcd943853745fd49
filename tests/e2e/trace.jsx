// With --trace the host follows what the plug-in does on standard error:
// events refused by a filter or a tag pattern, scheduled and merged, access
// refused to an item of another component, and every item-script run with
// its outcome; a failing script is named by its item, with the line counted
// in the item's own script.
var doc = app.documents.add();
var alpha = doc.rectangles.add([0, 0, 10, 10]);
var beta = doc.rectangles.add([20, 0, 30, 10]);
var other = doc.rectangles.add([40, 0, 50, 10]);
alpha.label = "alpha";
beta.label = "beta";
other.label = "other";
alpha.eventFilter = "modified, subjectModified(gam*)";
alpha.subjectScriptTagExpression = "beta";
alpha.javaScript = "$.writeln('alpha ran ' + theItem.eventCode);\nthis.is.wrong();";
other.componentID = "com.example.other";
$.writeln("-- moves");
alpha.move(undefined, [5, 5]);
alpha.move(undefined, [6, 6]);
beta.move(undefined, [25, 5]);
app.idle(100);
$.writeln("-- a refused access");
other.dataStore = "from outside";
