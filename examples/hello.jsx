// A first automation script: it talks to the host's scripting object model.
$.writeln("Hello from " + app.name + " " + app.version);
