#pragma once

// The program's language. The English texts in the code are the source texts; the other
// languages are Qt translation files (translations/tellvane_<language>.ts, built into the
// program as :/i18n/tellvane_<language>.qm). The language follows the system as gettext reads
// it, so the program speaks the language of the rest of the desktop.

#include <QString>
#include <QStringList>

// The user's message languages, most wanted first, without codeset or modifier ("de_DE",
// "pt_BR", "fr"): LANGUAGE's list, then the locale of LC_ALL, LC_MESSAGES or LANG (the first
// that is set). Empty when that locale is C or POSIX (or none is set), which means the English
// texts whatever LANGUAGE says, as gettext has it.
QStringList userLanguages();

// Installs the translators of the first of languages the program has (its own texts and Qt's
// dialog buttons, when Qt's translations are installed); an English entry, or none that the
// program has, leaves the English texts. Replaces what an earlier call installed. Returns the
// translation chosen ("de", "pt_BR"), "" for English.
QString installTranslations(const QStringList& languages);

// The languages the program has translations for.
QStringList availableTranslations();
