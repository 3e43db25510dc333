/*
 * Keeps the dialog's widgets and the ChannelFilter held in the catalogue model in step, one check
 * box per group enabling that group's field. Every time the dialog is shown, activate copies the
 * filter into the widgets. It then reruns the click handlers so that enabled states, focus and
 * colours match the boxes. Set Filter runs applyFilters, which writes the groups back in order:
 * name, country, genre, bitrate, flags. Each group is saved through ViewSettings before the next
 * one starts. Only after all of them succeed is the main window's list refreshed and the dialog
 * accepted; the first failure stops the chain and is shown as an error prompt.
 */
#include "dialogs/filter_dialog.h"

#include "settings/view_settings.h"
#include "ui/prompts.h"
#include "ui/window_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>

// Only spaces and tabs are skipped, and only in front; every later character must be a digit, so
// trailing blanks are refused. For example, " -42" builds "-42" and gives -42, and "+7" gives 7.
// "", "  " and a lone "-" give nullopt, and "2147483648" gives nullopt because from_chars reports
// it out of range.
std::optional<int32_t> parseIntegerText(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  // The sign is consumed here, so the digit loop never sees it; negative is set only by '-'.
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  // The text is rebuilt as plain ASCII because from_chars reads char data and takes no leading
  // '+'; a leading '-' is put back by hand.
  QByteArray digits = negative ? QByteArray("-") : QByteArray();
  for (; i < text.size(); ++i) {
    // This range test refuses any character outside '0' to '9', including inner blanks and
    // non-ASCII digits.
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    digits.append(static_cast<char>(text[i].unicode()));
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value, 10);
  // A value outside the int32_t range comes back as result_out_of_range; the end check makes sure
  // the whole text was read.
  if (error != std::errc() || end != digits.constData() + digits.size()) return std::nullopt;
  return value;
}

QString invalidIntegerMessage(const QString& text) {
  // The text goes into the message exactly as typed, blanks included.
  return QCoreApplication::translate("FilterDialog", "''%1'' is not a valid integer value").arg(text);
}

namespace {

// caption: the English source text (context "FilterDialog"), which names the box.
QCheckBox* makeCheckBox(const char* name, const char* caption, QWidget* parent, QRect place) {
  // The caption is translated for display, while the accessible name set below keeps the
  // untranslated source text.
  auto* box = new QCheckBox(QCoreApplication::translate("FilterDialog", caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(QString::fromLatin1(caption));
  box->setGeometry(place);
  return box;
}

// Sets the same colour for WindowText, Text and ButtonText in the Active and Inactive groups. With
// disabledToo false, the Disabled group is left alone, so a disabled widget keeps the palette's
// own disabled look.
void setTextColor(QWidget* widget, const QColor& color, bool disabledToo) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (group == QPalette::Disabled && !disabledToo) continue;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, color);
  }
  widget->setPalette(palette);
}

// Position of the first entry of list whose id equals id; -1 (no selection) when none has it.
int positionOfId(const QList<CatalogueName>& list, int32_t id, int entries) {
  // The list position is used directly as the combo index, so the combo is expected to hold the
  // list's entries in the same order. The entries bound keeps the result below the combo's item
  // count: with only the placeholder item, only position 0 can match.
  for (int i = 0; i < list.size() && i < entries; ++i)
    if (list[i].id == id) return i;
  return -1;
}

}  // namespace

QColor FilterDialog::darkBlue() { return WindowStyle::captionText(); }
QColor FilterDialog::silver() { return WindowStyle::inactiveText(); }

// The form uses fixed geometry rather than a layout, so the fixed size and every rectangle below
// depend on each other. All four fields and the six status boxes start disabled; activate corrects
// this on each show.
FilterDialog::FilterDialog(CatalogueModel& catalogue, const SettingsStore& settings, MainWindowHooks& hooks,
                           QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), settings_(settings), hooks_(hooks) {
  setObjectName(QStringLiteral("T_filterForm"));
  setWindowTitle(tr("Filter"));
  setModal(true);
  setFixedSize(300, 329);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont formFont = font();
  formFont.setPixelSize(11);
  setFont(formFont);
  // Passing false leaves disabled text in the palette's default colour for the form as a whole.
  setTextColor(this, darkBlue(), false);

  nameBox_ = makeCheckBox("NameALCheckBox", QT_TR_NOOP("All or part of the file name:"), this, {16, 10, 268, 19});
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName(QStringLiteral("NameAdvEdit"));
  nameEdit_->setAccessibleName(QStringLiteral("Name"));
  nameEdit_->setMaxLength(255);
  nameEdit_->setGeometry(34, 31, 250, 22);

  countryBox_ = makeCheckBox("CountryCheckBox", QT_TR_NOOP("Country"), this, {16, 60, 268, 19});
  countriesCombo_ = new QComboBox(this);
  countriesCombo_->setObjectName(QStringLiteral("CountriesAdvComboBox"));
  countriesCombo_->setAccessibleName(QStringLiteral("Country"));
  // This item sits at index 0 until the list fill replaces the entries.
  countriesCombo_->addItem(tr("All Countries"));
  countriesCombo_->setGeometry(34, 81, 250, 22);

  genreBox_ = makeCheckBox("GenreCheckBox", QT_TR_NOOP("Genre"), this, {16, 110, 268, 19});
  genresCombo_ = new QComboBox(this);
  genresCombo_->setObjectName(QStringLiteral("GenresAdvComboBox"));
  genresCombo_->setAccessibleName(QStringLiteral("Genre"));
  genresCombo_->addItem(tr("All Genres"));
  genresCombo_->setGeometry(34, 131, 250, 22);

  bitrateBox_ = makeCheckBox("BitrateCheckBox", QT_TR_NOOP("Bitrate (at least)"), this, {16, 160, 268, 19});
  bitrateEdit_ = new QLineEdit(this);
  bitrateEdit_->setObjectName(QStringLiteral("BitrateAdvEdit"));
  bitrateEdit_->setAccessibleName(QStringLiteral("Bitrate"));
  bitrateEdit_->setMaxLength(255);
  bitrateEdit_->setGeometry(34, 181, 250, 22);

  flagsBox_ = makeCheckBox("FilterCheckBox", QT_TR_NOOP("Filter away channels flaged as:"), this, {16, 210, 268, 19});
  fineBox_ = makeCheckBox("FineCheckBox", QT_TR_NOOP("Works fine"), this, {30, 233, 90, 19});
  newBox_ = makeCheckBox("NewCheckBox", QT_TR_NOOP("New"), this, {122, 233, 90, 19});
  duplicateBox_ = makeCheckBox("DuplicateCheckBox", QT_TR_NOOP("Duplicate"), this, {214, 233, 82, 19});
  notWorkingBox_ = makeCheckBox("NotWorkingCheckBox", QT_TR_NOOP("Not working"), this, {30, 254, 90, 19});
  wrongInfoBox_ = makeCheckBox("WrongInfoCheckBox", QT_TR_NOOP("Wrong info"), this, {122, 254, 90, 19});
  spamBox_ = makeCheckBox("SpamCheckBox", QT_TR_NOOP("Spam"), this, {214, 254, 82, 19});

  setButton_ = new QPushButton(tr("Set Filter"), this);
  setButton_->setObjectName(QStringLiteral("SetAdvGlowButton"));
  setButton_->setAccessibleName(QStringLiteral("Set Filter"));
  setButton_->setCursor(Qt::PointingHandCursor);
  // As the default button, Set Filter is triggered when Enter is pressed in a line edit.
  setButton_->setDefault(true);
  setButton_->setGeometry(95, 287, 110, 30);

  for (QWidget* field : {static_cast<QWidget*>(nameEdit_), static_cast<QWidget*>(countriesCombo_),
                         static_cast<QWidget*>(genresCombo_), static_cast<QWidget*>(bitrateEdit_)})
    field->setEnabled(false);
  for (QCheckBox* box : statusBoxes()) {
    box->setEnabled(false);
    // The silver is also written into the Disabled group, so the greyed boxes show it.
    setTextColor(box, silver(), true);
  }

  // clicked is emitted only for user clicks, not for setChecked, which is why activate calls the
  // handlers itself.
  connect(nameBox_, &QCheckBox::clicked, this, &FilterDialog::nameBoxClicked);
  connect(countryBox_, &QCheckBox::clicked, this, &FilterDialog::countryBoxClicked);
  connect(genreBox_, &QCheckBox::clicked, this, &FilterDialog::genreBoxClicked);
  connect(bitrateBox_, &QCheckBox::clicked, this, &FilterDialog::bitrateBoxClicked);
  connect(flagsBox_, &QCheckBox::clicked, this, &FilterDialog::flagsBoxClicked);
  connect(setButton_, &QPushButton::clicked, this, [this] {
    // On failure the dialog stays open with the user's entries still in place.
    if (const SaveResult applied = applyFilters(); !applied.ok()) prompts().tell(PromptIcon::Error, applied.message());
  });
}

QList<QCheckBox*> FilterDialog::statusBoxes() const {
  return {fineBox_, notWorkingBox_, newBox_, wrongInfoBox_, duplicateBox_, spamBox_};
}

// A checked box enables its field, moves focus to it and paints its text in enabledFieldColor for
// the Active and Inactive groups. An unchecked box only disables the field, which then shows the
// palette's disabled colour.
void FilterDialog::applyFieldRule(QCheckBox* box, QWidget* field) {
  if (box->isChecked()) {
    field->setEnabled(true);
    field->setFocus();
    setTextColor(field, enabledFieldColor(), false);
  } else {
    field->setEnabled(false);
  }
}

void FilterDialog::nameBoxClicked() { applyFieldRule(nameBox_, nameEdit_); }
void FilterDialog::countryBoxClicked() { applyFieldRule(countryBox_, countriesCombo_); }
void FilterDialog::genreBoxClicked() { applyFieldRule(genreBox_, genresCombo_); }
void FilterDialog::bitrateBoxClicked() { applyFieldRule(bitrateBox_, bitrateEdit_); }

// The six status boxes follow the flags box: enabled and dark blue when it is on, disabled and
// silver when it is off. Their checked states are left as they are.
void FilterDialog::flagsBoxClicked() {
  const bool on = flagsBox_->isChecked();
  for (QCheckBox* box : statusBoxes()) {
    box->setEnabled(on);
    setTextColor(box, on ? darkBlue() : silver(), true);
  }
  if (on) fineBox_->setFocus();
}

// The filter is re-read on every show, so edits left unapplied when the dialog was last closed are
// dropped.
void FilterDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  activate();
}

void FilterDialog::activate() {
  const ChannelFilter& f = catalogue_.catalogue.filter;
  nameBox_->setChecked(f.nameOn);
  nameEdit_->setText(f.name);
  countryBox_->setChecked(f.countryOn);
  // A stored id that is not among the combo's entries gives -1, which leaves no item selected.
  countriesCombo_->setCurrentIndex(positionOfId(catalogue_.catalogue.countries, f.countryId, countriesCombo_->count()));
  genreBox_->setChecked(f.genreOn);
  genresCombo_->setCurrentIndex(positionOfId(catalogue_.catalogue.genres, f.genreId, genresCombo_->count()));
  bitrateBox_->setChecked(f.bitrateOn);
  // The stored bitrate is shown even when its group is off.
  bitrateEdit_->setText(QString::number(f.bitrate));
  flagsBox_->setChecked(f.flagsOn);
  fineBox_->setChecked(f.workfine);
  notWorkingBox_->setChecked(f.notworking);
  newBox_->setChecked(f.isNew);
  wrongInfoBox_->setChecked(f.wrong);
  duplicateBox_->setChecked(f.duplicate);
  spamBox_->setChecked(f.spam);
  // These calls run in this order, so focus ends on the last checked field among name, country,
  // genre and bitrate, unless flags are on, which moves focus to the fine box.
  nameBoxClicked();
  countryBoxClicked();
  genreBoxClicked();
  bitrateBoxClicked();
  flagsBoxClicked();
}

SaveResult FilterDialog::applyFilters() {
  ChannelFilter& f = catalogue_.catalogue.filter;
  const ViewSettings view(settings_);

  f.nameOn = nameBox_->isChecked();
  // When the name group is off, the old name text stays in memory and is saved again together with
  // the off flag.
  if (f.nameOn) f.name = nameEdit_->text();
  SaveResult saved = view.saveName(f.nameOn, f.name);
  if (!saved.ok()) return saved;

  // An on-box without a selected entry (or with only the placeholder entry of an empty
  // catalogue) has nothing to apply: that group stays as it is.
  using SaveGroup = SaveResult (ViewSettings::*)(bool, int32_t) const;
  // When its box is unchecked, a group is stored as off with id 0, while the id held in memory is
  // kept. When its box is checked, the selected entry's id is taken and stored.
  auto applyListGroup = [&](QCheckBox* box, QComboBox* combo, const QList<CatalogueName>& list, bool& flag,
                            uint16_t& id, SaveGroup save) -> SaveResult {
    if (!box->isChecked()) {
      flag = false;
      return (view.*save)(false, 0);
    }
    const int at = combo->currentIndex();
    if (at < 0 || at >= list.size()) return {};
    flag = true;
    id = static_cast<uint16_t>(list[at].id);
    return (view.*save)(true, list[at].id);
  };
  saved = applyListGroup(countryBox_, countriesCombo_, catalogue_.catalogue.countries, f.countryOn, f.countryId,
                         &ViewSettings::saveCountry);
  if (!saved.ok()) return saved;
  saved = applyListGroup(genreBox_, genresCombo_, catalogue_.catalogue.genres, f.genreOn, f.genreId,
                         &ViewSettings::saveGenre);
  if (!saved.ok()) return saved;

  if (bitrateBox_->isChecked()) {
    // Converted before anything of this group changes, so a refused text leaves the bitrate
    // filter in memory and in the store exactly as it was.
    const std::optional<int32_t> bitrate = parseIntegerText(bitrateEdit_->text());
    if (!bitrate) return SaveResult::failed(invalidIntegerMessage(bitrateEdit_->text()));
    f.bitrateOn = true;
    f.bitrate = *bitrate;
  } else {
    // Only the flag is cleared; the previous bitrate value is kept and saved with it.
    f.bitrateOn = false;
  }
  saved = view.saveBitrate(f.bitrateOn, f.bitrate);
  if (!saved.ok()) return saved;

  f.flagsOn = flagsBox_->isChecked();
  // When the flags group is off, the six flags keep their previous values, and saveFlags stores
  // those values along with flagsOn false.
  if (f.flagsOn) {
    f.workfine = fineBox_->isChecked();
    f.notworking = notWorkingBox_->isChecked();
    f.isNew = newBox_->isChecked();
    f.wrong = wrongInfoBox_->isChecked();
    f.duplicate = duplicateBox_->isChecked();
    f.spam = spamBox_->isChecked();
  }
  saved = view.saveFlags(f);
  if (!saved.ok()) return saved;

  // The list is rebuilt only once every group has been saved without error.
  hooks_.refreshChannelList();
  accept();
  return {};
}
