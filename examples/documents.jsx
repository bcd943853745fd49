// The document model from a script: make a document, put a few items on it,
// change them, undo a change, save it, and read it back.
//
//   examples/run.sh examples/documents.jsx
//   build/plain/zizizodo inspect poster.zzdoc     (lists what was saved)
var doc = app.documents.add();

var frame = doc.rectangles.add([36, 36, 236, 336]);   // [top, left, bottom, right] in points
frame.label = "photo frame";

var title = doc.textFrames.add([260, 36, 300, 336]);
title.label = "title";
title.contents = "Summer concert";

var badge = doc.ovals.add([20, 300, 70, 350]);
badge.label = "badge";

$.writeln("The document has " + doc.pageItems.length + " items:");
for (var i = 0; i < doc.pageItems.length; i++) {
  var item = doc.pageItems.item(i);
  $.writeln("  " + item.label + " at [" + item.geometricBounds + "]");
}

// Setting the bounds moves or resizes; move() shifts by a distance.
frame.geometricBounds = [36, 36, 186, 336];
badge.move(undefined, [0, -20]);
title.contents = "Summer concert, 8 pm";
$.writeln("Changed: frame [" + frame.geometricBounds + "], badge [" + badge.geometricBounds +
          "], title \"" + title.contents + "\"");

// Every change is a command, so it can be undone and redone.
doc.undo();
$.writeln("After undo the title reads \"" + title.contents + "\"");
doc.redo();

// The frame and the badge travel together from now on.
var logo = doc.groups.add([frame, badge]);
logo.label = "logo";

doc.save(new File("poster.zzdoc"));
$.writeln("Saved to " + new File("poster.zzdoc").fsName);

// Let a second of (virtual) time pass, so that idle work can run.
app.idle(1000);
