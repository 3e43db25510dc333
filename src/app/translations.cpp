#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

namespace {

constexpr char kResourceFolder[] = ":/i18n";

// The translators in place; kept so that a new choice replaces them.
std::unique_ptr<QTranslator> gProgram;
std::unique_ptr<QTranslator> gToolkit;

QString environmentValue(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// "de_DE.UTF-8@euro" -> "de_DE".
QString languageOf(QString locale) {
  const qsizetype cut = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) locale.truncate(cut);
  return locale;
}

void removeInstalled() {
  for (std::unique_ptr<QTranslator>* translator : {&gProgram, &gToolkit}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

// The shipped translation for language: the same language and country, else the language
// alone, else the language in some country ("pt_PT" is offered pt_BR rather than English).
QString translationFor(const QString& language, const QStringList& available) {
  if (available.contains(language)) return language;
  const QString base = language.section(u'_', 0, 0);
  if (available.contains(base)) return base;
  for (const QString& shipped : available)
    if (shipped.section(u'_', 0, 0) == base) return shipped;
  return {};
}

}  // namespace

QStringList userLanguages() {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environmentValue(name);
    if (!locale.isEmpty()) break;
  }
  locale = languageOf(locale);
  // As gettext does: LANGUAGE counts only when a real locale is set.
  if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return {};
  QStringList languages;
  for (const QString& entry : environmentValue("LANGUAGE").split(u':', Qt::SkipEmptyParts))
    languages << languageOf(entry);
  languages << locale;
  languages.removeAll(QString());
  return languages;
}

QStringList availableTranslations() {
  QStringList languages;
  for (const QString& file : QDir(QString::fromLatin1(kResourceFolder)).entryList({QStringLiteral("tellvane_*.qm")}))
    languages << file.mid(9, file.size() - 9 - 3);
  return languages;
}

QString installTranslations(const QStringList& languages) {
  removeInstalled();
  const QStringList available = availableTranslations();
  for (const QString& language : languages) {
    if (language == u"en" || language.startsWith(QLatin1String("en_"))) return {};
    const QString chosen = translationFor(language, available);
    if (chosen.isEmpty()) continue;
    gProgram = std::make_unique<QTranslator>();
    if (!gProgram->load(QStringLiteral("tellvane_") + chosen, QString::fromLatin1(kResourceFolder))) {
      gProgram.reset();
      continue;
    }
    QCoreApplication::installTranslator(gProgram.get());
    // Qt's own texts (the Yes, No and Cancel of its dialogs), where the system has them.
    gToolkit = std::make_unique<QTranslator>();
    if (gToolkit->load(QStringLiteral("qtbase_") + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(gToolkit.get());
    else
      gToolkit.reset();
    return chosen;
  }
  return {};
}
