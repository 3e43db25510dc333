#include "dialogs/filter_dialog.h"

#include "settings/view_settings.h"
#include "ui/handler_guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>
#include <stdexcept>

std::optional<int32_t> ParseIntegerText(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  QByteArray digits = negative ? QByteArray("-") : QByteArray();
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    digits.append(static_cast<char>(text[i].unicode()));
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value, 10);
  if (error != std::errc() || end != digits.constData() + digits.size()) return std::nullopt;
  return value;
}

QString InvalidIntegerMessage(const QString& text) {
  return QStringLiteral("''%1'' is not a valid integer value").arg(text);
}

namespace {

QCheckBox* MakeCheckBox(const char* name, const QString& caption, QWidget* parent, QRect place) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(caption);
  box->setGeometry(place);
  return box;
}

void SetTextColor(QWidget* widget, const QColor& color, bool disabledToo) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (group == QPalette::Disabled && !disabledToo) continue;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, color);
  }
  widget->setPalette(palette);
}

// Position of the first entry of list whose id equals id; -1 (no selection) when none has it.
int PositionOfId(const QList<CatalogueName>& list, int32_t id, int entries) {
  for (int i = 0; i < list.size() && i < entries; ++i)
    if (list[i].id == id) return i;
  return -1;
}

}  // namespace

FilterDialog::FilterDialog(CatalogueModel& catalogue, const SettingsStore& settings, MainWindowHooks& hooks,
                           QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), settings_(settings), hooks_(hooks) {
  setObjectName(QStringLiteral("T_filterForm"));
  setWindowTitle(QStringLiteral("Filter"));
  setModal(true);
  setFixedSize(300, 329);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont formFont = font();
  formFont.setPixelSize(11);
  setFont(formFont);
  SetTextColor(this, darkBlue(), false);

  NameALCheckBox = MakeCheckBox("NameALCheckBox", QStringLiteral("All or part of the file name:"), this, {16, 10, 268, 19});
  NameAdvEdit = new QLineEdit(this);
  NameAdvEdit->setObjectName(QStringLiteral("NameAdvEdit"));
  NameAdvEdit->setAccessibleName(QStringLiteral("Name"));
  NameAdvEdit->setMaxLength(255);
  NameAdvEdit->setGeometry(34, 31, 250, 22);

  CountryCheckBox = MakeCheckBox("CountryCheckBox", QStringLiteral("Country"), this, {16, 60, 268, 19});
  CountriesAdvComboBox = new QComboBox(this);
  CountriesAdvComboBox->setObjectName(QStringLiteral("CountriesAdvComboBox"));
  CountriesAdvComboBox->setAccessibleName(QStringLiteral("Country"));
  CountriesAdvComboBox->addItem(QStringLiteral("All Countries"));
  CountriesAdvComboBox->setGeometry(34, 81, 250, 22);

  GenreCheckBox = MakeCheckBox("GenreCheckBox", QStringLiteral("Genre"), this, {16, 110, 268, 19});
  GenresAdvComboBox = new QComboBox(this);
  GenresAdvComboBox->setObjectName(QStringLiteral("GenresAdvComboBox"));
  GenresAdvComboBox->setAccessibleName(QStringLiteral("Genre"));
  GenresAdvComboBox->addItem(QStringLiteral("All Genres"));
  GenresAdvComboBox->setGeometry(34, 131, 250, 22);

  BitrateCheckBox = MakeCheckBox("BitrateCheckBox", QStringLiteral("Bitrate (at least)"), this, {16, 160, 268, 19});
  BitrateAdvEdit = new QLineEdit(this);
  BitrateAdvEdit->setObjectName(QStringLiteral("BitrateAdvEdit"));
  BitrateAdvEdit->setAccessibleName(QStringLiteral("Bitrate"));
  BitrateAdvEdit->setMaxLength(255);
  BitrateAdvEdit->setGeometry(34, 181, 250, 22);

  FilterCheckBox =
      MakeCheckBox("FilterCheckBox", QStringLiteral("Filter away channels flaged as:"), this, {16, 210, 268, 19});
  FineCheckBox = MakeCheckBox("FineCheckBox", QStringLiteral("Works fine"), this, {30, 233, 90, 19});
  NewCheckBox = MakeCheckBox("NewCheckBox", QStringLiteral("New"), this, {122, 233, 90, 19});
  DuplicateCheckBox = MakeCheckBox("DuplicateCheckBox", QStringLiteral("Duplicate"), this, {214, 233, 82, 19});
  NotWorkingCheckBox = MakeCheckBox("NotWorkingCheckBox", QStringLiteral("Not working"), this, {30, 254, 90, 19});
  WrongInfoCheckBox = MakeCheckBox("WrongInfoCheckBox", QStringLiteral("Wrong info"), this, {122, 254, 90, 19});
  SpamCheckBox = MakeCheckBox("SpamCheckBox", QStringLiteral("Spam"), this, {214, 254, 82, 19});

  SetAdvGlowButton = new QPushButton(QStringLiteral("Set Filter"), this);
  SetAdvGlowButton->setObjectName(QStringLiteral("SetAdvGlowButton"));
  SetAdvGlowButton->setAccessibleName(QStringLiteral("Set Filter"));
  SetAdvGlowButton->setCursor(Qt::PointingHandCursor);
  SetAdvGlowButton->setDefault(true);
  SetAdvGlowButton->setGeometry(95, 287, 110, 30);

  for (QWidget* field : {static_cast<QWidget*>(NameAdvEdit), static_cast<QWidget*>(CountriesAdvComboBox),
                         static_cast<QWidget*>(GenresAdvComboBox), static_cast<QWidget*>(BitrateAdvEdit)})
    field->setEnabled(false);
  for (QCheckBox* box : statusBoxes()) {
    box->setEnabled(false);
    SetTextColor(box, silver(), true);
  }

  connect(NameALCheckBox, &QCheckBox::clicked, this, Guarded([this] { NameHTMLCheckBoxClick(); }));
  connect(CountryCheckBox, &QCheckBox::clicked, this, Guarded([this] { CountryHTMLCheckBoxClick(); }));
  connect(GenreCheckBox, &QCheckBox::clicked, this, Guarded([this] { GenreALCheckBoxClick(); }));
  connect(BitrateCheckBox, &QCheckBox::clicked, this, Guarded([this] { BitrateALCheckBoxClick(); }));
  connect(FilterCheckBox, &QCheckBox::clicked, this, Guarded([this] { FilterALCheckBoxClick(); }));
  connect(SetAdvGlowButton, &QPushButton::clicked, this, Guarded([this] { SetAdvGlowButtonClick(); }));
}

QList<QCheckBox*> FilterDialog::statusBoxes() const {
  return {FineCheckBox, NotWorkingCheckBox, NewCheckBox, WrongInfoCheckBox, DuplicateCheckBox, SpamCheckBox};
}

void FilterDialog::applyFieldRule(QCheckBox* box, QWidget* field) {
  if (box->isChecked()) {
    field->setEnabled(true);
    field->setFocus();
    SetTextColor(field, enabledFieldColor(), false);
  } else {
    field->setEnabled(false);
  }
}

void FilterDialog::NameHTMLCheckBoxClick() { applyFieldRule(NameALCheckBox, NameAdvEdit); }
void FilterDialog::CountryHTMLCheckBoxClick() { applyFieldRule(CountryCheckBox, CountriesAdvComboBox); }
void FilterDialog::GenreALCheckBoxClick() { applyFieldRule(GenreCheckBox, GenresAdvComboBox); }
void FilterDialog::BitrateALCheckBoxClick() { applyFieldRule(BitrateCheckBox, BitrateAdvEdit); }

void FilterDialog::FilterALCheckBoxClick() {
  const bool on = FilterCheckBox->isChecked();
  for (QCheckBox* box : statusBoxes()) {
    box->setEnabled(on);
    SetTextColor(box, on ? darkBlue() : silver(), true);
  }
  if (on) FineCheckBox->setFocus();
}

void FilterDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunHandler([this] { FormActivate(); });
}

void FilterDialog::FormActivate() {
  const ChannelFilter& f = catalogue_.catalogue.filter;
  NameALCheckBox->setChecked(f.nameOn);
  NameAdvEdit->setText(f.name);
  CountryCheckBox->setChecked(f.countryOn);
  CountriesAdvComboBox->setCurrentIndex(
      PositionOfId(catalogue_.catalogue.countries, f.countryId, CountriesAdvComboBox->count()));
  GenreCheckBox->setChecked(f.genreOn);
  GenresAdvComboBox->setCurrentIndex(PositionOfId(catalogue_.catalogue.genres, f.genreId, GenresAdvComboBox->count()));
  BitrateCheckBox->setChecked(f.bitrateOn);
  BitrateAdvEdit->setText(QString::number(f.bitrate));
  FilterCheckBox->setChecked(f.flagsOn);
  FineCheckBox->setChecked(f.workfine);
  NotWorkingCheckBox->setChecked(f.notworking);
  NewCheckBox->setChecked(f.isNew);
  WrongInfoCheckBox->setChecked(f.wrong);
  DuplicateCheckBox->setChecked(f.duplicate);
  SpamCheckBox->setChecked(f.spam);
  NameHTMLCheckBoxClick();
  CountryHTMLCheckBoxClick();
  GenreALCheckBoxClick();
  BitrateALCheckBoxClick();
  FilterALCheckBoxClick();
}

void FilterDialog::SetAdvGlowButtonClick() {
  ChannelFilter& f = catalogue_.catalogue.filter;
  const ViewSettings view(settings_);

  f.nameOn = NameALCheckBox->isChecked();
  if (f.nameOn) f.name = NameAdvEdit->text();
  view.saveName(f.nameOn, f.name);

  // An on-box without a selected entry (or with only the placeholder entry of an empty
  // catalogue) has nothing to apply: that group stays as it is.
  using SaveGroup = void (ViewSettings::*)(bool, int32_t) const;
  auto applyListGroup = [&](QCheckBox* box, QComboBox* combo, const QList<CatalogueName>& list, bool& flag,
                            uint16_t& id, SaveGroup save) {
    if (!box->isChecked()) {
      flag = false;
      (view.*save)(false, 0);
      return;
    }
    const int at = combo->currentIndex();
    if (at < 0 || at >= list.size()) return;
    flag = true;
    id = static_cast<uint16_t>(list[at].id);
    (view.*save)(true, list[at].id);
  };
  applyListGroup(CountryCheckBox, CountriesAdvComboBox, catalogue_.catalogue.countries, f.countryOn, f.countryId,
                 &ViewSettings::saveCountry);
  applyListGroup(GenreCheckBox, GenresAdvComboBox, catalogue_.catalogue.genres, f.genreOn, f.genreId,
                 &ViewSettings::saveGenre);

  if (BitrateCheckBox->isChecked()) {
    // Converted before anything of this group changes, so a refused text leaves the bitrate
    // filter in memory and in the store exactly as it was.
    const std::optional<int32_t> bitrate = ParseIntegerText(BitrateAdvEdit->text());
    if (!bitrate) throw std::runtime_error(InvalidIntegerMessage(BitrateAdvEdit->text()).toStdString());
    f.bitrateOn = true;
    f.bitrate = *bitrate;
  } else {
    f.bitrateOn = false;
  }
  view.saveBitrate(f.bitrateOn, f.bitrate);

  f.flagsOn = FilterCheckBox->isChecked();
  if (f.flagsOn) {
    f.workfine = FineCheckBox->isChecked();
    f.notworking = NotWorkingCheckBox->isChecked();
    f.isNew = NewCheckBox->isChecked();
    f.wrong = WrongInfoCheckBox->isChecked();
    f.duplicate = DuplicateCheckBox->isChecked();
    f.spam = SpamCheckBox->isChecked();
  }
  view.saveFlags(f);

  hooks_.RefreshChannelList();
  accept();
}
