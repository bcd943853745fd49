// An item script names a file to watch through its data store; the idle
// task reports the file's creation once as "fileChanged", then stays quiet.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.label = "watcher";
box.eventFilter = "fileChanged, watch";
box.javaScript =
  "if (theItem.eventCode == 'watch') theItem.dataStoreSet('$FILEPATH$', ':other.zzdoc');\n" +
  "else $.writeln('  ' + theItem.label + ' heard ' + theItem.eventCode);\n";
box.handleScriptEvent("watch");
$.writeln("watching [" + box.dataStoreGet("$FILEPATH$") + "]");
doc.save(new File("watch.zzdoc"));
$.writeln("idle before the file exists");
app.idle(500);
var other = app.documents.add();
other.save(new File("other.zzdoc"));
other.close();
$.writeln("idle after it was created");
app.idle(500);
$.writeln("idle again");
app.idle(500);
