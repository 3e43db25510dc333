#pragma once

#include <QString>

// Shows the text of an exception that no handler caught.
void reportUncaughtError(const QString& text);
