#pragma once

// The program's command line: --help and --version, answered before anything else is made (no
// window, no display connection, no file), and a refusal of options it does not know once the
// application object has taken the toolkit's own options (-platform, -style, ...).

#include <optional>

class QCoreApplication;

// Answers --help, --help-all and --version (-h, -v) on standard output and ends the process;
// returns when none of them was given.
std::optional<int> answerInformationOptions(int& argc, char** argv);

// The exit code when the remaining arguments hold an option the program does not know (the
// reason goes to standard error); nothing when the program may start.
std::optional<int> refuseUnknownOptions(const QCoreApplication& app);
