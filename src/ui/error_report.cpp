#include "ui/error_report.h"

#include "ui/prompts.h"

void ReportUncaughtError(const QString& text) { prompts().tell(PromptIcon::Error, text); }
