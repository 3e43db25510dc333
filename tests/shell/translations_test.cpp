// The window in each shipped language, with the translator installed as the program's start-up
// does (app/translations.h): its controls show the translation, keep their English accessible
// names, and no visible caption is cut off; plurals take each language's forms; C, POSIX and
// English locales keep the English texts.

#include "app/translations.h"
#include "editor/playlist_exchange.h"
#include "shell/main_window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>

namespace {

// The pointers are read only during useLocale, so the byte arrays they come from must still be
// alive when it runs.
struct Locale {
  const char* lang;      // LANG
  const char* language;  // LANGUAGE ("" for unset)
};

// LC_ALL and LC_MESSAGES come before LANG in the usual POSIX order, so both are cleared to leave
// LANG and LANGUAGE alone to decide.
void useLocale(const Locale& locale) {
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", locale.lang);
  // An empty string unsets LANGUAGE instead of setting it empty, so the rows with no LANGUAGE
  // really run without it.
  if (*locale.language)
    qputenv("LANGUAGE", locale.language);
  else
    qunsetenv("LANGUAGE");
}

// The width a control needs to show its text whole.
int neededWidth(QWidget* widget) {
  // A combo box is measured by its current text only, with the style adding its frame and arrow;
  // its own size hint is not used here.
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QSize text(combo->fontMetrics().horizontalAdvance(combo->currentText()), combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
  }
  // Buttons and labels are measured by their own size hint.
  return widget->sizeHint().width();
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // Installs an empty language list after each case, so the next case does not start with the
  // translator left from this one.
  void cleanup() { installTranslations({}); }

  // chosen is the language installTranslations reports, and empty means the English texts. For
  // example, "ja:it" skips ja because it is not shipped and lands on it; pt_PT falls back to
  // pt_BR; en_GB listed first keeps English even though de follows; C, POSIX and C.UTF-8 ignore
  // LANGUAGE.
  void languageFollowsTheSystem_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG") << QByteArray("de_DE.UTF-8") << QByteArray() << "de";
    QTest::newRow("LANGUAGE first") << QByteArray("de_DE.UTF-8") << QByteArray("uk:de") << "uk";
    QTest::newRow("LANGUAGE skips what is missing") << QByteArray("fr_FR.UTF-8") << QByteArray("ja:it") << "it";
    QTest::newRow("country variant") << QByteArray("pt_BR.UTF-8") << QByteArray() << "pt_BR";
    QTest::newRow("other country") << QByteArray("pt_PT.UTF-8") << QByteArray() << "pt_BR";
    QTest::newRow("English first") << QByteArray("de_DE.UTF-8") << QByteArray("en_GB:de") << "";
    QTest::newRow("C ignores LANGUAGE") << QByteArray("C") << QByteArray("de") << "";
    QTest::newRow("POSIX") << QByteArray("POSIX") << QByteArray() << "";
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << QByteArray("ru") << "";
    QTest::newRow("unset") << QByteArray() << QByteArray("pl") << "";
    QTest::newRow("not shipped") << QByteArray("ja_JP.UTF-8") << QByteArray() << "";
  }

  void languageFollowsTheSystem() {
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QString, chosen);
    useLocale({lang.constData(), language.constData()});
    // useLocale would set LANG to an empty string, so it is unset here, and the "unset" row runs
    // with no LANG at all.
    if (lang.isEmpty()) qunsetenv("LANG");
    QCOMPARE(installTranslations(userLanguages()), chosen);
  }

  void windowSpeaksTheLanguage_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("language");
    // The Start button (stopped, as after the load), Favorites, Watch/Listen, the status.
    QTest::addColumn<QStringList>("texts");
    // LANGUAGE=de under LANG=C must not translate, so this row expects the same texts as the
    // English one.
    QTest::newRow("C") << QByteArray("C") << QByteArray("de")
                       << QStringList{"STOP CHANNEL", "Favorites", "Watch/Listen", "Stopped"};
    QTest::newRow("en") << QByteArray("en_US.UTF-8") << QByteArray()
                        << QStringList{"STOP CHANNEL", "Favorites", "Watch/Listen", "Stopped"};
    QTest::newRow("de") << QByteArray("de_DE.UTF-8") << QByteArray("de")
                        << QStringList{"SENDER STOPPEN", "Favoriten", "Ansehen/Anhören", "Gestoppt"};
    QTest::newRow("fr") << QByteArray("fr_FR.UTF-8") << QByteArray("fr")
                        << QStringList{"ARRÊTER", "Favoris", "Regarder/Écouter", "Arrêté"};
    QTest::newRow("es") << QByteArray("es_ES.UTF-8") << QByteArray("es")
                        << QStringList{"DETENER", "Favoritos", "Ver/Escuchar", "Detenido"};
    QTest::newRow("it") << QByteArray("it_IT.UTF-8") << QByteArray("it")
                        << QStringList{"FERMA CANALE", "Preferiti", "Guarda/Ascolta", "Fermo"};
    QTest::newRow("pl") << QByteArray("pl_PL.UTF-8") << QByteArray("pl")
                        << QStringList{"ZATRZYMAJ", "Ulubione", "Oglądaj/Słuchaj", "Zatrzymano"};
    QTest::newRow("pt_BR") << QByteArray("pt_BR.UTF-8") << QByteArray("pt_BR")
                           << QStringList{"PARAR CANAL", "Favoritos", "Assistir/Ouvir", "Parado"};
    QTest::newRow("ru") << QByteArray("ru_RU.UTF-8") << QByteArray("ru")
                        << QStringList{"ОСТАНОВИТЬ", "Избранное", "Смотреть/слушать", "Остановлено"};
    QTest::newRow("uk") << QByteArray("uk_UA.UTF-8") << QByteArray("uk")
                        << QStringList{"ЗУПИНИТИ", "Обране", "Дивитися/слухати", "Зупинено"};
  }

  void windowSpeaksTheLanguage() {
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, texts);
    useLocale({lang.constData(), language.constData()});
    // The translator is installed before the fixture builds the window, so every text is
    // translated as the window is made.
    installTranslations(userLanguages());
    MainWindowFixture f;
    f.start();

    auto* start = f.control<QAbstractButton>("StartAdvGlowButton");
    auto* favorites = f.control<QAbstractButton>("FavoritesAdvGlowButton");
    QCOMPARE(start->text(), texts[0]);
    QCOMPARE(favorites->text(), texts[1]);
    // Watch/Listen is read from the first action of the channel menu.
    QCOMPARE(f.channelMenu()->actions().first()->text(), texts[2]);
    QCOMPARE(f.control<QLabel>("StatusHTMLabel")->text(), texts[3]);
    // Names stay English: tests and the accessibility checks find the controls by them.
    QCOMPARE(start->accessibleName(), QStringLiteral("STOP CHANNEL"));
    QCOMPARE(favorites->accessibleName(), QStringLiteral("Favorites"));

    // Both captions of the Start button, and every visible caption, fit at the default size.
    for (const char* caption : {kStartChannelCaption, kStopChannelCaption}) {
      // Both captions are translated in the "GlowButton" context and set on the button in turn, so
      // whichever one the button shows, it must fit the width the window gave it.
      start->setText(QCoreApplication::translate("GlowButton", caption));
      QVERIFY2(start->sizeHint().width() <= start->width(), qPrintable(start->text()));
    }
    int checked = 0;
    for (QWidget* widget : f.form->findChildren<QWidget*>()) {
      // Controls that show a text on one line (picture-only buttons and empty labels have none).
      QString text;
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
      if (auto* combo = qobject_cast<QComboBox*>(widget)) text = combo->currentText();
      // Word-wrapped labels are left out because they can break a long text over several lines
      // instead of cutting it off.
      if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) text = label->text();
      // Hidden widgets and those with no text are skipped, because their width says nothing about
      // a cut caption.
      if (text.isEmpty() || !widget->isVisible()) continue;
      ++checked;
      QVERIFY2(neededWidth(widget) <= widget->width(),
               qPrintable(QStringLiteral("%1 (%2): needs %3, has %4")
                              .arg(widget->objectName(), widget->accessibleName())
                              .arg(neededWidth(widget))
                              .arg(widget->width())));
    }
    // Ten or more checks show that the loop reached the window's controls, so the test cannot pass
    // with nothing measured.
    QVERIFY(checked >= 10);
  }

  // The rows cover each language's plural forms: in pl, 3 and 22 take "kanały" while 5 takes
  // "kanałów"; in ru, 21 takes "канал", 2 takes "канала" and 11 takes "каналов".
  void pluralsTakeEachLanguagesForms_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("summary");
    QTest::newRow("C 1") << QByteArray() << 1 << "Added 1 channel to TV.";
    QTest::newRow("C 5") << QByteArray() << 5 << "Added 5 channels to TV.";
    QTest::newRow("de 1") << QByteArray("de") << 1 << "1 Sender zu „TV“ hinzugefügt.";
    QTest::newRow("fr 2") << QByteArray("fr") << 2 << "2 chaînes ajoutées à «\u00a0TV\u00a0».";
    QTest::newRow("es 5") << QByteArray("es") << 5 << "Se añadieron 5 canales a «TV».";
    QTest::newRow("it 1") << QByteArray("it") << 1 << "1 canale aggiunto a «TV».";
    QTest::newRow("pt_BR 3") << QByteArray("pt_BR") << 3 << "3 canais adicionados a “TV”.";
    QTest::newRow("pl 1") << QByteArray("pl") << 1 << "Dodano 1 kanał do „TV”.";
    QTest::newRow("pl 3") << QByteArray("pl") << 3 << "Dodano 3 kanały do „TV”.";
    QTest::newRow("pl 5") << QByteArray("pl") << 5 << "Dodano 5 kanałów do „TV”.";
    QTest::newRow("pl 22") << QByteArray("pl") << 22 << "Dodano 22 kanały do „TV”.";
    QTest::newRow("ru 21") << QByteArray("ru") << 21 << "Добавлен 21 канал в «ТВ».";
    QTest::newRow("ru 2") << QByteArray("ru") << 2 << "Добавлено 2 канала в «ТВ».";
    QTest::newRow("ru 11") << QByteArray("ru") << 11 << "Добавлено 11 каналов в «ТВ».";
    QTest::newRow("uk 5") << QByteArray("uk") << 5 << "Додано 5 каналів до «ТБ».";
    QTest::newRow("uk 24") << QByteArray("uk") << 24 << "Додано 24 канали до «ТБ».";
  }

  void pluralsTakeEachLanguagesForms() {
    QFETCH(QByteArray, language);
    QFETCH(int, added);
    QFETCH(QString, summary);
    // A LANG that no shipped translation matches leaves LANGUAGE to pick the translation; with no
    // language the locale is C, which keeps English.
    useLocale({language.isEmpty() ? "C" : "xx_XX.UTF-8", language.constData()});
    installTranslations(userLanguages());
    PlaylistImportResult result;
    result.added = added;
    QCOMPARE(importSummary(result, kGroupTv, 0), summary);
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
