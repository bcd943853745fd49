var doc = app.open("cycles.zzdoc");
var a = doc.pageItems.item(0), b = doc.pageItems.item(1);
$.writeln("reopened: a holds " + a.dataStore.label + "; b holds " + b.dataStore[0].label + " and " + b.dataStore[1].label);
doc.close();
