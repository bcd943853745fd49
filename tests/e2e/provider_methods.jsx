// The plug-in's script methods from a script: single data-store records on
// items and on the application (plain and temporary), the component rule and
// its "external" exemption, direct events with their source and nesting,
// items by tag pattern and scope, progress bars, the extension entry on a
// host interface, and the errors of missing parameters and wrong targets.
function attempt(what, f) {
  try {
    var r = f();
    $.writeln(what + ": " + (r === undefined ? "ok" : r));
  } catch (e) {
    $.writeln(what + ": error: " + e.message);
  }
}
function labels(list) {
  var out = [];
  for (var i = 0; i < list.length; ++i) out.push(list[i].label);
  return "[" + out.join(",") + "]";
}
var doc = app.documents.add();
var alpha = doc.rectangles.add([0, 0, 10, 10]);
var beta = doc.rectangles.add([20, 0, 30, 10]);
var gamma = doc.rectangles.add([40, 0, 50, 10]);
var foreign = doc.rectangles.add([60, 0, 70, 10]);
alpha.label = "alpha";
beta.label = "beta";
gamma.label = "gamma";
foreign.label = "foreign";

$.writeln("-- data store");
alpha.dataStoreSet("name", "first");
alpha.dataStoreSet("list", [1, "two", 3.5]);
alpha.dataStoreSet("scratch", "only for now", true);
attempt("name", function () { return alpha.dataStoreGet("name"); });
attempt("list", function () { return alpha.dataStoreGet("list").join("|"); });
attempt("scratch temporary", function () { return alpha.dataStoreGet("scratch", true); });
attempt("scratch plain", function () { return alpha.dataStoreGet("scratch"); });
attempt("version", function () { return alpha.dataStoreGet("$VERSION$"); });
app.dataStoreSet("setting", 42);
app.dataStoreSet("session", "temp", true);
attempt("app setting", function () { return app.dataStoreGet("setting"); });
attempt("app session", function () { return app.dataStoreGet("session", true); });
attempt("app version is a plain key", function () { return app.dataStoreGet("$VERSION$"); });
attempt("missing key", function () { return alpha.dataStoreGet(); });
attempt("missing value", function () { return alpha.dataStoreSet("k"); });

$.writeln("-- component rule");
foreign.dataStoreSet("secret", "kept");
foreign.dataStoreSet("externalNote", "shared");
foreign.componentID = "com.example.other";
gamma.eventFilter = "probe";
gamma.javaScript =
  "var f = theItem.labeledPageItems('foreign')[0];\n" +
  "$.writeln('  found ' + (f === undefined ? 'nothing' : f.label));\n" +
  "$.writeln('  secret [' + foreign.dataStoreGet('secret') + '] externalNote [' + foreign.dataStoreGet('externalNote') + ']');\n" +
  "foreign.dataStoreSet('secret', 'overwritten');\n" +
  "foreign.dataStoreSet('externalNote', 'answered');\n" +
  "$.writeln('  after: secret [' + foreign.dataStoreGet('secret') + '] externalNote [' + foreign.dataStoreGet('externalNote') + ']');\n";
gamma.handleScriptEvent("probe");
attempt("foreign externalNote from outside", function () { return foreign.dataStoreGet("externalNote"); });

$.writeln("-- handleScriptEvent");
beta.eventFilter = "ping, pong";
beta.javaScript =
  "var me = theItem;\n" +
  "$.writeln('  beta ' + me.eventCode + ' data [' + me.eventData + '] from ' + me.eventSource.label);\n" +
  "if (me.eventCode == 'ping') {\n" +
  "  me.labeledPageItems('alpha')[0].handleScriptEvent('relay', 'from beta');\n" +
  "  me.handleScriptEvent('pong', 'to itself');\n" +
  "  $.writeln('  beta back in ' + me.eventCode + ' data [' + me.eventData + ']');\n" +
  "  $.writeln('  theItem is beta again: ' + (theItem.label == 'beta'));\n" +
  "}\n";
alpha.eventFilter = "relay";
alpha.javaScript = "$.writeln('  alpha ' + theItem.eventCode + ' data [' + theItem.eventData + '] from ' + theItem.eventSource.label);";
attempt("ping from outside", function () { return beta.handleScriptEvent("ping", "hello"); });
attempt("rejected by the filter", function () { return beta.handleScriptEvent("other"); });
attempt("refused for another component", function () { return foreign.handleScriptEvent("ping"); });
attempt("missing code", function () { return beta.handleScriptEvent(); });

$.writeln("-- labeledPageItems");
attempt("all", function () { return labels(doc.labeledPageItems("*")); });
attempt("a pattern", function () { return labels(doc.labeledPageItems("?eta")); });
attempt("a list of patterns", function () { return labels(doc.labeledPageItems("alpha,gamma")); });
attempt("no match", function () { return labels(doc.labeledPageItems("zeta")); });
attempt("from an item", function () { return labels(alpha.labeledPageItems("beta")); });
attempt("missing pattern", function () { return doc.labeledPageItems(); });
attempt("scripted plug-ins of the document", function () { return doc.getLoadedScriptedPlugins("*").length; });
attempt("scripted plug-ins of an item", function () { return alpha.getLoadedScriptedPlugins("*"); });

$.writeln("-- progress and extensions");
attempt("no bar yet", function () { return app.setProgress(1); });
app.createProgressBar("Working", 0, 10);
attempt("a position", function () { return app.setProgress(5); });
attempt("a task text", function () { return app.setProgress("halfway"); });
attempt("missing progress", function () { return app.setProgress(); });
attempt("a host interface is no extension", function () { return app.callExtension(0x1A00, 10003); });
attempt("an interface the target lacks", function () { return alpha.callExtension(0, 10003); });
attempt("not a number", function () { return app.callExtension(0, "10003"); });
attempt("missing extension ID", function () { return app.callExtension(); });
attempt("launch nothing", function () { return app.launchWith(""); });
