// Item scripts take part in printing. A script that leaves true in its
// temporary record stops the job: nothing is printed, the items after it
// hear nothing, and the document still hears "docPrinted" with "fail". The
// answer is reset before every run, so the next print goes ahead and writes
// its output. An answer of false does not stop a job, and an item whose
// filter takes no print event prints along unheard.
var doc = app.documents.add();
var first = doc.rectangles.add([0, 0, 10, 10]);
var second = doc.rectangles.add([20, 0, 30, 10]);
var quiet = doc.ovals.add([40, 0, 50, 10]);
first.label = "first";
second.label = "second";
quiet.label = "quiet";
first.eventFilter = "docPrint*";
second.eventFilter = "docPrint*";
quiet.eventFilter = "modified";
var report = "$.writeln('  ' + theItem.label + ' heard ' + theItem.eventCode + " +
  "(theItem.eventData ? ' (' + theItem.eventData + ')' : '') + ', answer ' + theItem.tempDataStore);";
first.javaScript = report + "if (theItem.eventCode == 'docPrint') theItem.tempDataStore = true;";
second.javaScript = report + "theItem.tempDataStore = false;";

$.writeln("stopped job printed: " + doc.print("stopped.txt"));
$.writeln("output written: " + new File("stopped.txt").exists);

first.javaScript = report;
$.writeln("next job printed: " + doc.print("printed.txt"));
