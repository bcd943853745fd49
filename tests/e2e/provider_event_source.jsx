// An item's script reads the event it handles: its code, its data and the
// item that caused it (one object, not a list); an observer's script gets the
// subject that changed as its source.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
var subject = doc.rectangles.add([20, 20, 30, 30]);
var watcher = doc.ovals.add([40, 40, 50, 50]);
var report = "var s = theItem.eventSource;\n" +
  "var who = s === undefined ? 'none' : (s instanceof Array ? 'list of ' + s.length : s.label);\n" +
  "$.writeln(theItem.label + ' got ' + theItem.eventCode + ' from ' + who);";
box.label = "box";
subject.label = "subject-1";
watcher.label = "watcher";
box.eventFilter = "modified";
box.javaScript = report;
watcher.eventFilter = "subjectModified";
watcher.subjectScriptTagExpression = "subject*";
watcher.javaScript = report;
app.idle(100);
$.writeln("move the box");
box.move(undefined, [5, 5]);
app.idle(100);
$.writeln("move the subject");
subject.move(undefined, [5, 5]);
app.idle(100);
$.writeln("outside the run: " + box.eventCode.length + " " + box.eventSource);
