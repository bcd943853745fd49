// The application object answers its name and the host version's number.
$.writeln("Hello from " + app.name + " " + app.version);
$.writeln(typeof app.idle);
