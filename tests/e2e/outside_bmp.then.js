var doc = app.open("astral.zzdoc");
for (var i = 0; i < doc.pageItems.length; i++) {
  var item = doc.pageItems.item(i);
  var s = item.contents !== undefined ? item.contents : item.label;
  var out = [];
  for (var j = 0; j < s.length; j++) out.push(s.charCodeAt(j).toString(16));
  $.writeln("reopened " + s.length + " units: " + out.join(" "));
}
