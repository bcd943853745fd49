// Dates through an item's data store: every date the host can hold comes back
// as it went in, before 1970 too; the rest is refused with an error instead of
// being stored as some other date. dates.then.js reads them from the saved
// document.
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
var cases = [
  ["epoch", 0],
  ["a ms before 1970", -1],
  ["1969-07-20", Date.UTC(1969, 6, 20, 20, 17)],
  ["1601-01-01", Date.UTC(1601, 0, 1)],
  ["2038-01-19 and after", Date.UTC(2038, 0, 19, 3, 14, 8)],
  ["year 31000", Date.UTC(31000, 0, 1)],
  ["year -27000", Date.UTC(-27000, 0, 1)],
  ["2e15 ms", 2e15],
  ["-8.64e15 ms", -8.64e15],
  ["invalid", NaN]
];
var kept = [];
for (var i = 0; i < cases.length; i++) {
  var d = new Date(cases[i][1]);
  try {
    box.dataStore = d;
    var back = box.dataStore;
    $.writeln(cases[i][0] + ": " + (back instanceof Date && back.getTime() === d.getTime() ? "kept " + back.toISOString() : "changed to " + back));
    kept.push(d);
  } catch (e) {
    $.writeln(cases[i][0] + ": refused (" + e.name + ": " + e.message + ")");
  }
}
box.dataStore = kept;
doc.save(new File("dates.zzdoc"));
