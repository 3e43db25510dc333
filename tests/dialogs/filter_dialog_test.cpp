/*
 * Tests the filter dialog through a MainWindowFixture that supplies the main window, its state,
 * stored settings, channel names and recorded prompts. The helpers find controls by object name
 * and end the run if a name is missing. click presses inside a box so its own handler runs. The
 * tests open the dialog, switch groups on or off, press Set Filter, and then check the in-memory
 * filter, the stored values, the listed names and any prompt. A table of inputs also checks
 * parseIntegerText on its own.
 */
#include "dialogs/filter_dialog.h"

#include "shell/main_window_fixture.h"
#include "support/full_disk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class FilterDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindowFixture> f;

  // The fixture's filter dialog, which persists across openings within one test.
  FilterDialog* dialog() const { return f->part<FilterDialog>(); }
  template <class T = QWidget>
  T* control(const char* name) const {
    // qFatal on a missing name, so a renamed control stops the run instead of leading to a null
    // dereference.
    T* found = dialog()->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QCheckBox* box(const char* name) const { return control<QCheckBox>(name); }
  QComboBox* combo(const char* name) const { return control<QComboBox>(name); }
  QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
  // A click as the user makes it, so the box's handler runs.
  void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(6, 8)); }
  void setFilter() const { QTest::mouseClick(control("SetAdvGlowButton"), Qt::LeftButton); }

  // Waits until the window is exposed so that the focus and visibility checks hold.
  void open() const {
    dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
  }

 private slots:
  // Each test gets a new fixture; start is called by the test itself.
  void init() { f = std::make_unique<MainWindowFixture>(); }
  void cleanup() { f.reset(); }

  void parsesTheBitrateText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    // Accepted: optional leading blanks, an optional sign, and the full 32-bit range. Refused: an
    // empty or blank text, a sign alone, a trailing blank, letters, hex, out-of-range values and
    // non-ASCII digits.
    QTest::newRow("plain") << "300" << true << 300;
    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int before
    // negation.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blank") << " " << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("trailing blank") << "4 " << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("digits then letters") << "12kb" << false << 0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0663") << false << 0;
  }

  void parsesTheBitrateText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int32_t> parsed = parseIntegerText(text);
    QCOMPARE(parsed.has_value(), valid);
    // The value is compared only for rows that parse.
    if (valid) QCOMPARE(*parsed, value);
  }

  void opensShowingTheFilterInMemory() {
    f->start();
    open();
    QCOMPARE(dialog()->windowTitle(), QStringLiteral("Filter"));
    QCOMPARE(dialog()->size(), QSize(300, 329));
    for (const char* name : {"NameALCheckBox", "CountryCheckBox", "GenreCheckBox", "BitrateCheckBox", "FilterCheckBox"})
      QVERIFY2(!box(name)->isChecked(), name);
    for (const char* name :
         {"NameAdvEdit", "CountriesAdvComboBox", "GenresAdvComboBox", "BitrateAdvEdit", "FineCheckBox", "SpamCheckBox"})
      QVERIFY2(!control(name)->isEnabled(), name);
    QCOMPARE(edit("BitrateAdvEdit")->text(), QStringLiteral("0"));
    QCOMPARE(combo("CountriesAdvComboBox")->count(), 3);
    QCOMPARE(combo("GenresAdvComboBox")->count(), 3);
    // Disabled controls are drawn in silver.
    QCOMPARE(box("FineCheckBox")->palette().color(QPalette::Active, QPalette::WindowText), FilterDialog::silver());

    // The enabling rules.
    click("NameALCheckBox");
    // Checking the name box enables its edit, colours it and moves the focus there.
    QVERIFY(edit("NameAdvEdit")->isEnabled());
    QCOMPARE(edit("NameAdvEdit")->palette().color(QPalette::Active, QPalette::Text), FilterDialog::enabledFieldColor());
    QCOMPARE(QApplication::focusWidget(), edit("NameAdvEdit"));
    // Switching the flag group on enables its boxes in dark blue and focuses FineCheckBox;
    // switching it off again returns them to silver.
    click("FilterCheckBox");
    QVERIFY(box("SpamCheckBox")->isEnabled());
    QCOMPARE(box("SpamCheckBox")->palette().color(QPalette::Active, QPalette::WindowText), FilterDialog::darkBlue());
    QCOMPARE(QApplication::focusWidget(), box("FineCheckBox"));
    click("FilterCheckBox");
    QVERIFY(!box("SpamCheckBox")->isEnabled());
    QCOMPARE(box("SpamCheckBox")->palette().color(QPalette::Active, QPalette::WindowText), FilterDialog::silver());

    // Closed without "Set Filter": nothing applies, and the next opening shows memory again.
    dialog()->reject();
    // Rejecting applies nothing, and the next opening reloads the controls from the filter in
    // memory.
    QVERIFY(!f->state().model.catalogue.filter.nameOn);
    open();
    QVERIFY(!box("NameALCheckBox")->isChecked());
    QVERIFY(!edit("NameAdvEdit")->isEnabled());
  }

  void roundTripThroughTheSettingsFile() {
    f->start();
    open();
    click("NameALCheckBox");
    edit("NameAdvEdit")->setText("a");
    click("CountryCheckBox");
    combo("CountriesAdvComboBox")->setCurrentIndex(0);  // Austria, id 10: an ordinary choice here
    click("GenreCheckBox");
    combo("GenresAdvComboBox")->setCurrentIndex(0);  // News, id 1
    click("BitrateCheckBox");
    edit("BitrateAdvEdit")->setText("256");
    click("FilterCheckBox");
    click("NotWorkingCheckBox");
    setFilter();

    QVERIFY(!dialog()->isVisible());
    QCOMPARE(dialog()->result(), int(QDialog::Accepted));
    const QStringList values{"name_f",     "name",      "country_f", "country",   "genre_f",
                             "genre",      "bitrate_f", "bitrate",   "flag_f",    "workfine",
                             "notworking", "new",       "wrong",     "duplicate", "spam"};
    // Values in the same order as the keys above; the loop compares them pair by pair.
    const QStringList expected{"1", "a", "1", "10", "1", "1", "1", "256", "1", "0", "1", "0", "0", "0", "0"};
    for (int i = 0; i < values.size(); ++i) QCOMPARE(f->stored(values[i]), expected[i]);
    // Austria, News, above 256 and a name holding "a": only "Delta News" (300).
    QCOMPARE(f->names(), QStringList({"Delta News"}));
    QVERIFY(f->control("ClearFilterLabel")->isVisible());

    // A fresh start reads the same filter back, and the dialog shows it.
    f->form.reset();
    f->start();
    QCOMPARE(f->names(), QStringList({"Delta News"}));
    open();
    QVERIFY(box("NameALCheckBox")->isChecked());
    QCOMPARE(edit("NameAdvEdit")->text(), QStringLiteral("a"));
    QCOMPARE(combo("CountriesAdvComboBox")->currentIndex(), 0);
    QCOMPARE(combo("GenresAdvComboBox")->currentIndex(), 0);
    QCOMPARE(edit("BitrateAdvEdit")->text(), QStringLiteral("256"));
    QVERIFY(box("NotWorkingCheckBox")->isChecked());
    QVERIFY(!box("FineCheckBox")->isChecked());
    QVERIFY(box("FineCheckBox")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box("FineCheckBox"));  // the last group that is on

    // Unchecking a group keeps its value for the next time.
    click("NameALCheckBox");
    click("BitrateCheckBox");
    setFilter();
    // Unchecking removes the _f entries but keeps the stored name and bitrate text.
    QVERIFY(!f->isStored("name_f"));
    QCOMPARE(f->stored("name"), QStringLiteral("a"));
    QVERIFY(!f->isStored("bitrate_f"));
    QCOMPARE(f->stored("bitrate"), QStringLiteral("256"));
    QCOMPARE(f->state().model.catalogue.filter.name, QStringLiteral("a"));
    // The country, genre and flag groups still hold, so the list is unchanged.
    QCOMPARE(f->names(), QStringList({"Delta News"}));
    open();
    QCOMPARE(edit("NameAdvEdit")->text(), QStringLiteral("a"));
    QVERIFY(!edit("NameAdvEdit")->isEnabled());
  }

  void aCountryChosenInTheMainWindowShowsHere() {
    f->start();
    auto* countries = f->control<QComboBox>("CountriesAdvComboBox");
    countries->setFocus();
    QTest::keyClick(countries, Qt::Key_End);  // Chile, id 30
    // A choice in the main window's combo is stored at once and shows as a checked group in the
    // dialog, at index 2.
    QCOMPARE(f->stored("country"), QStringLiteral("30"));
    open();
    QVERIFY(box("CountryCheckBox")->isChecked());
    QCOMPARE(combo("CountriesAdvComboBox")->currentIndex(), 2);
  }

  void aBitrateThatIsNoNumberKeepsTheDialogOpen_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("beyond 32 bits") << "99999999999";
  }

  void aBitrateThatIsNoNumberKeepsTheDialogOpen() {
    QFETCH(QString, text);
    f->start();
    const QStringList before = f->names();
    open();
    click("NameALCheckBox");
    edit("NameAdvEdit")->setText("tv");
    click("BitrateCheckBox");
    edit("BitrateAdvEdit")->setText(text);
    click("FilterCheckBox");
    setFilter();

    // The prompt quotes the refused text between doubled single quotes.
    QCOMPARE(f->prompts.texts, QStringList({QStringLiteral("''%1'' is not a valid integer value").arg(text)}));
    QVERIFY(dialog()->isVisible());
    // The name group before it is applied and stored; the bitrate group and the ones after are not.
    QVERIFY(f->state().model.catalogue.filter.nameOn);
    QCOMPARE(f->stored("name"), QStringLiteral("tv"));
    QVERIFY(!f->state().model.catalogue.filter.bitrateOn);
    QVERIFY(!f->isStored("bitrate_f"));
    QVERIFY(!f->isStored("bitrate"));
    QVERIFY(!f->state().model.catalogue.filter.flagsOn);
    QVERIFY(!f->isStored("flag_f"));
    QCOMPARE(f->names(), before);  // not rebuilt

    // Corrected, it applies.
    edit("BitrateAdvEdit")->setText("100");
    setFilter();
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(f->names(), QStringList({"alpha tv"}));  // holds "tv" and is above 100
  }

  // A full disk: Set shows the store's message and stops at the group it could not store, as a
  // refused bitrate does; once the disk has room the same Set applies.
  void aSettingsFileThatCannotBeWrittenKeepsTheDialogOpen() {
    f->start();
    const QStringList before = f->names();
    open();
    click("NameALCheckBox");
    edit("NameAdvEdit")->setText("tv");
    click("FilterCheckBox");
    {
      // The limit is the settings file's current size, so any write that grows it fails; it lasts
      // for this one Set only.
      const FileSizeLimit fullDisk(QFileInfo(f->data.settingsPath()).size());
      setFilter();
    }
    // The first group's store fails, so Set stops there with an error prompt.
    QCOMPARE(f->prompts.texts, QStringList({"Failed to set data for 'name_f'"}));
    QCOMPARE(f->prompts.icons, QList<PromptIcon>({PromptIcon::Error}));
    QVERIFY(dialog()->isVisible());
    QVERIFY(f->state().model.catalogue.filter.nameOn);  // in memory, as before the save
    QVERIFY(!f->isStored("name_f"));
    QVERIFY(!f->state().model.catalogue.filter.flagsOn);
    QCOMPARE(f->names(), before);  // not rebuilt

    // With the limit gone, the same choices applied again store every group.
    setFilter();
    QVERIFY(!dialog()->isVisible());
    QCOMPARE(f->stored("name"), QStringLiteral("tv"));
    QCOMPARE(f->stored("flag_f"), QStringLiteral("1"));
    QCOMPARE(f->names(), QStringList({"alpha tv"}));
    // Only the failed attempt prompted.
    QCOMPARE(f->prompts.texts.size(), 1);
  }

  void anIdNoEntryHasSelectsNothing() {
    f->start();
    ChannelFilter& filter = f->state().model.catalogue.filter;
    filter.countryOn = true;
    // Ids 99 and 42 match no combo entry, so both combos open with no selection.
    filter.countryId = 99;
    filter.genreOn = true;
    filter.genreId = 42;
    open();
    QCOMPARE(combo("CountriesAdvComboBox")->currentIndex(), -1);
    QCOMPARE(combo("GenresAdvComboBox")->currentIndex(), -1);
    // "Set Filter" with no selected entry leaves those groups as they are.
    setFilter();
    QVERIFY(!dialog()->isVisible());
    QVERIFY(filter.countryOn);
    QCOMPARE(filter.countryId, uint16_t(99));
    QVERIFY(filter.genreOn);
    QCOMPARE(filter.genreId, uint16_t(42));
    // Groups without a selection are skipped, so nothing is stored for them.
    QVERIFY(!f->isStored("country_f"));
    QVERIFY(!f->isStored("genre_f"));
  }

  void theFilterButtonShowsTheDialogModally() {
    f->start();
    bool wasModal = false;
    // The queued lambda runs inside the modal loop that the Filter button starts; the mouse click
    // returns only after setFilter has closed the dialog.
    QTimer::singleShot(0, this, [&] {
      wasModal = QApplication::activeModalWidget() == dialog();
      click("FilterCheckBox");
      click("NotWorkingCheckBox");
      setFilter();
    });
    QTest::mouseClick(f->control("FilterAdvGlowButton"), Qt::LeftButton);
    QVERIFY(wasModal);
    QCOMPARE(f->stored("notworking"), QStringLiteral("1"));
    // With the not-working flag set, these four names are listed.
    QCOMPARE(f->names(), QStringList({"alpha tv", "Bravo Music", "Delta News", "TV Polska"}));
  }
};

// A plain QApplication, without the program's last guard: the dialog's failures must come back
// as values and be shown by its own handler.
QTEST_MAIN(FilterDialogTest)
#include "filter_dialog_test.moc"
