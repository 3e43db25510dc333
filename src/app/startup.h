#pragma once

// The start-up sequence: main window, "Please wait ..." window, dialogs, the data load,
// then the event loop.
int RunTellvane(int& argc, char** argv);
