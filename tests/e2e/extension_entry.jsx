// The extension entry from a script: the user-interface lock holds event
// passes back until it is lifted, stand-alone scripts run plain or
// enciphered (and answer "ZDR_OK" once handed over, whatever they do), and
// operation codes are read as their low 16 bits.
function attempt(what, f) {
  try {
    var r = f();
    $.writeln(what + ": " + (r === undefined ? "ok" : r));
  } catch (e) {
    $.writeln(what + ": error: " + e.message);
  }
}
var doc = app.documents.add();
var box = doc.rectangles.add([0, 0, 10, 10]);
box.eventFilter = "modified";
box.javaScript = "$.writeln('  box ran: ' + theItem.eventCode);";

attempt("locked at first", function () { return app.callExtension(0, 10003); });
attempt("lock", function () { return app.callExtension(0, 10001); });
attempt("locked now", function () { return app.callExtension(0, 10003); });
box.move(undefined, [5, 5]);
$.writeln("idle while locked");
app.idle(200);
attempt("unlock (high bits ignored)", function () { return app.callExtension(0, 10002 + 65536 * 3); });
$.writeln("idle after unlocking");
app.idle(200);

attempt("plain text", function () { return app.callExtension(0, 10004, "$.writeln('  stand-alone ran');", 1); });
attempt("plain text that throws", function () { return app.callExtension(0, 10004, "throw new Error('inside');", 1); });
attempt("enciphered garbage", function () { return app.callExtension(0, 10004, "not enciphered"); });
attempt("mode 7 is enciphered", function () { return app.callExtension(0, 10004, "$.writeln('never');", 7); });
attempt("a number is no script", function () { return app.callExtension(0, 10004, 12, 1); });
attempt("a missing file", function () { return app.callExtension(0, 10004, "no-such-script.jsx", 3); });
attempt("a folder is no script file", function () { return app.callExtension(0, 10004, ".", 3); });
attempt("10005", function () { return "[" + app.callExtension(0, 10005) + "]"; });
attempt("10006", function () { return app.callExtension(0, 10006); });
