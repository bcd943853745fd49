// app.idle(ms) lets virtual time pass with the idle tasks running; a span
// that is missing, negative or not a number is refused.
app.idle(0);
app.idle(250);
app.idle(1.5);
$.writeln("idled");
var bad = [[], [-1], ["soon"], [NaN], [1e12]];
for (var i = 0; i < bad.length; i++) {
  try {
    app.idle.apply(app, bad[i]);
    $.writeln("accepted " + bad[i]);
  } catch (e) {
    $.writeln("refused " + (bad[i].length ? bad[i][0] : "nothing") + ": " + e.message);
  }
}
