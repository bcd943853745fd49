// A book prints its documents as one job. The documents hear "docPrint" in
// book order until one of them cancels: that one and the later ones are not
// printed and hear nothing more, the ones before it still hear how the job
// ended. A book that nobody stops prints every document's pages.
function book(name, cancels) {
  var doc = app.documents.add();
  var item = doc.rectangles.add([0, 0, 10, 10]);
  item.label = name;
  item.eventFilter = "docPrint,docPrinted";
  item.javaScript = "$.writeln('  ' + theItem.label + ' heard ' + theItem.eventCode + " +
    "(theItem.eventData ? ' (' + theItem.eventData + ')' : ''));" +
    (cancels ? "theItem.tempDataStore = (theItem.eventCode == 'docPrint');" : "");
  return doc;
}
var one = book("one", false);
var two = book("two", true);
var three = book("three", false);
$.writeln("book printed: " + app.printBook([one, two, three], "book.txt"));
$.writeln("output written: " + new File("book.txt").exists);
$.writeln("book without the second printed: " + app.printBook([one, three], "book2.txt"));
