// Text edits: every edit moves the item's "modified" event with the suffix
// "-text" to 3 s after it, so a run of edits gives one run, 3 s after the
// last. A filter of "modified" alone does not take the suffixed event.
var doc = app.documents.add();
var frame = doc.textFrames.add([0, 0, 50, 100]);
frame.eventFilter = "modified*";
frame.javaScript = "$.writeln('  frame heard ' + theItem.eventCode + ': ' + theItem.contents);";
var plain = doc.textFrames.add([60, 0, 110, 100]);
plain.eventFilter = "modified";
plain.javaScript = "$.writeln('  plain heard ' + theItem.eventCode);";
app.idle(100);

frame.contents = "a";
app.idle(1000);
frame.contents = "ab";
app.idle(1000);
frame.contents = "abc";
plain.contents = "typed";
$.writeln("typed three times, one second apart");
app.idle(2900);
$.writeln("2.9 s after the last edit");
app.idle(200);
$.writeln("3.1 s after the last edit");
app.idle(5000);
$.writeln("later");
doc.close();
