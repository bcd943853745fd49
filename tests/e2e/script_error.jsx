// An uncaught error stops the script, is reported on stderr with the file
// and line, and makes the run fail.
$.writeln("before the error");
var x = 1;
undefinedFunction(x);
$.writeln("never printed");
