// A character outside the Basic Multilingual Plane (U+1F600) is one character
// of four UTF-8 bytes in the host and a surrogate pair in JavaScript, both in
// what a script sets and in what it reads back, saved and reopened
// (outside_bmp.then.js), and as the inspect step lists it.
var smile = "\ud83d\ude00";
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.label = "a" + smile + "b";
var note = doc.textFrames.add([20, 0, 40, 100]);
note.contents = smile + smile;
function units(s) {
  var out = [];
  for (var i = 0; i < s.length; i++) out.push(s.charCodeAt(i).toString(16));
  return s.length + " units: " + out.join(" ");
}
$.writeln("label " + units(box.label) + ", same " + (box.label === "a" + smile + "b"));
$.writeln("contents " + units(note.contents));
$.writeln("printed: " + box.label);
doc.save(new File("astral.zzdoc"));
