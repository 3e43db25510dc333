#pragma once

#include <QString>

// Shows the text of an exception that no handler caught.
void ReportUncaughtError(const QString& text);
