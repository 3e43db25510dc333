/*
 * Shows an uncaught exception's text as an error through prompts().
 */
#include "ui/error_report.h"

#include "ui/prompts.h"

void reportUncaughtError(const QString& text) { prompts().tell(PromptIcon::Error, text); }
