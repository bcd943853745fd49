// A document with items: create, label, move and resize, edit text, group,
// select, undo and redo, then save it. documents.then.js reopens it in a new
// session and the inspect step lists what was saved.
function show(item) {
  return String(item).replace(/^\[object (.*)\]$/, "$1") + " " + item.id + " \"" + item.label + "\" [" + item.geometricBounds + "]";
}
var doc = app.documents.add();
$.writeln("documents " + app.documents.length + ", active is new: " + (app.activeDocument.id === doc.id));
var box = doc.rectangles.add([10, 20, 110, 220]);
box.label = "box";
var ring = doc.ovals.add([0, 0, 50, 50]);
ring.label = "ring";
var note = doc.textFrames.add([200, 0, 260, 300]);
note.label = "note";
note.contents = "Hello, document";
$.writeln("items " + doc.pageItems.length);
for (var i = 0; i < doc.pageItems.length; i++) $.writeln("  " + show(doc.pageItems.item(i)));

box.geometricBounds = [10, 20, 60, 120];
$.writeln("resized " + box.geometricBounds);
ring.move([100, 100]);
$.writeln("moved to " + ring.geometricBounds);
ring.move(undefined, [10, -10]);
$.writeln("moved by " + ring.geometricBounds);

doc.undo();
$.writeln("undo move: " + ring.geometricBounds);
doc.redo();
$.writeln("redo move: " + ring.geometricBounds);

note.contents = "Changed text";
doc.undo();
$.writeln("undo text: " + note.contents);
doc.redo();
$.writeln("redo text: " + note.contents);

box.label = "box 2";
doc.undo();
$.writeln("undo label: " + box.label);

app.select([box, note]);
$.writeln("selected " + app.selection.length);

var extra = doc.rectangles.add([0, 0, 5, 5]);
extra.remove();
$.writeln("after remove " + doc.pageItems.length);
doc.undo();
$.writeln("undo remove " + doc.pageItems.length);
doc.redo();

var pair = doc.groups.add([box, ring]);
$.writeln("grouped " + show(pair) + " holding " + pair.pageItems.length + "; top level " + doc.pageItems.length);
doc.undo();
$.writeln("undo group: top level " + doc.pageItems.length);
doc.redo();
$.writeln("redo group: top level " + doc.pageItems.length);
pair.label = "pair";

doc.save(new File("saved.zzdoc"));
$.writeln("saved " + File("saved.zzdoc").exists + " modified " + doc.modified);
