var doc = app.open("dates.zzdoc");
var kept = doc.pageItems.item(0).dataStore;
for (var i = 0; i < kept.length; i++) $.writeln("reopened " + kept[i].toISOString());
