#pragma once

// The start-up sequence: main window, "Please wait ..." window, dialogs, the data load,
// then the event loop.
int runTellvane(int& argc, char** argv);
