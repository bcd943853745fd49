// Items whose data stores name themselves or each other: the document saves,
// closes and reopens (data_store_cycles.then.js) with the references intact,
// and everything the document held goes when it closes (the sanitizer build
// reports any object left behind).
var doc = app.documents.add();
var a = doc.rectangles.add([0, 0, 10, 10]);
var b = doc.rectangles.add([20, 0, 30, 10]);
a.label = "a";
b.label = "b";
a.dataStore = a;
b.dataStore = [a, b];
$.writeln("a holds " + a.dataStore.label + "; b holds " + b.dataStore[0].label + " and " + b.dataStore[1].label);
doc.save(new File("cycles.zzdoc"));
doc.close();
$.writeln("closed, documents open: " + app.documents.length);
