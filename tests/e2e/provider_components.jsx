// An item script runs with its item's component: it reads and writes items of
// its own component and items of none, while another component's items read
// empty and keep what they hold. The saved document shows the records.
var doc = app.documents.add();
var runner = doc.rectangles.add([0, 0, 10, 10]);
var friend = doc.rectangles.add([20, 0, 30, 10]);
var stranger = doc.rectangles.add([40, 0, 50, 10]);
var open = doc.rectangles.add([60, 0, 70, 10]);
runner.label = "runner";
friend.label = "friend";
stranger.label = "stranger";
open.label = "open";
friend.dataStore = "friend's data";
stranger.dataStore = "stranger's data";
open.dataStore = "open data";
friend.componentID = "com.example.a";
stranger.componentID = "com.example.b";
runner.eventFilter = "modified";
runner.javaScript =
  "var items = theItem.parent.pageItems;\n" +
  "for (var i = 0; i < items.length; ++i) {\n" +
  "  var it = items.item(i);\n" +
  "  if (it.label == 'runner') continue;\n" +
  "  var before = it.dataStore;\n" +
  "  it.dataStore = 'written by runner';\n" +
  "  $.writeln(it.label + ': [' + before + '] -> [' + it.dataStore + '] component [' + it.componentID + ']');\n" +
  "}\n";
runner.componentID = "com.example.a";
$.writeln("runner from outside: [" + runner.javaScript + "]");
runner.move(undefined, [5, 5]);
app.idle(100);
$.writeln("open after the run: [" + open.dataStore + "]");
doc.save(new File("components.zzdoc"));
