#include "editor/channel_dialog.h"

#include "catalogue/stream_address.h"

#include "ui/prompts.h"
#include "catalogue/text_codec.h"
#include "ui/handler_guard.h"
#include "ui/link_label.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kNoChoice = QStringLiteral("-----");

QLineEdit* MakeEdit(const char* name, const QString& accessible, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessible);
  edit->setMaxLength(255);
  return edit;
}

QComboBox* MakeList(const char* name, const QString& accessible, const QStringList& items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setAccessibleName(accessible);
  list->addItems(items);
  return list;
}

// The first item whose text equals text; 0 (nothing chosen) when none does.
int ItemOrNoChoice(const QComboBox* list, const QString& text) {
  if (text.isEmpty()) return 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i) == text) return i;
  return 0;
}

}  // namespace

bool IsTestableStreamAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && PlayableSchemes().contains(url.scheme(), Qt::CaseInsensitive) && !url.host().isEmpty();
}

ChannelDialog::ChannelDialog(CatalogueModel& catalogue, SortState& sort, MainWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), sort_(sort), hooks_(hooks) {
  setObjectName(QStringLiteral("T_addForm"));
  setWindowTitle(QStringLiteral("Add/Update Channel"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  CategoryAdvComboBox = MakeList("CategoryAdvComboBox", QStringLiteral("Category"),
                                 {QStringLiteral(" -----"), QStringLiteral("TV"), QStringLiteral("Radio"),
                                  QStringLiteral("Video")},
                                 this);
  NameAdvEdit = MakeEdit("NameAdvEdit", QStringLiteral("Name"), this);
  UrlAdvEdit = MakeEdit("UrlAdvEdit", QStringLiteral("URL"), this);
  TestFilterLabel = new LinkLabel(QStringLiteral("TestFilterLabel"), QStringLiteral("Test Channel"), this);
  QFont linkFont = TestFilterLabel->font();
  linkFont.setUnderline(true);
  TestFilterLabel->setFont(linkFont);
  BitrateAdvEdit = MakeEdit("BitrateAdvEdit", QStringLiteral("Bitrate"), this);
  TypeAdvComboBox = MakeList("TypeAdvComboBox", QStringLiteral("Type"),
                             {QStringLiteral(" -----"), QStringLiteral("Media Player"), QStringLiteral("Real Player")},
                             this);
  HomepageAdvEdit = MakeEdit("HomepageAdvEdit", QStringLiteral("Homepage"), this);
  CountriesAdvComboBox = MakeList("CountriesAdvComboBox", QStringLiteral("Country"), {}, this);
  GenresAdvComboBox = MakeList("GenresAdvComboBox", QStringLiteral("Genre"), {}, this);
  CommentAdvEdit = MakeEdit("CommentAdvEdit", QStringLiteral("Comment"), this);
  ConfirmCheckBox = new QCheckBox(QStringLiteral("I can confirm that channel is working!"), this);
  ConfirmCheckBox->setObjectName(QStringLiteral("ConfirmCheckBox"));
  ConfirmCheckBox->setAccessibleName(ConfirmCheckBox->text());
  AddAdvGlowButton = new QPushButton(QStringLiteral("Add Channel"), this);
  AddAdvGlowButton->setObjectName(QStringLiteral("AddAdvGlowButton"));
  AddAdvGlowButton->setAccessibleName(AddAdvGlowButton->text());
  AddAdvGlowButton->setCursor(Qt::PointingHandCursor);
  // Return in a field does not store the channel; only a press of the button does.
  AddAdvGlowButton->setAutoDefault(false);
  AddAdvGlowButton->setEnabled(false);

  // The URL and bitrate fields offer no clipboard commands on a right-click.
  UrlAdvEdit->setContextMenuPolicy(Qt::PreventContextMenu);
  BitrateAdvEdit->setContextMenuPolicy(Qt::PreventContextMenu);
  UrlAdvEdit->installEventFilter(this);
  BitrateAdvEdit->installEventFilter(this);

  auto* form = new QFormLayout;
  auto addRow = [form](const char* name, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    form->addRow(label, field);
  };
  addRow("CategoryLabel", QStringLiteral("Category*"), CategoryAdvComboBox);
  addRow("NameLabel", QStringLiteral("Name*"), NameAdvEdit);
  addRow("UrlLabel", QStringLiteral("URL*"), UrlAdvEdit);
  form->addRow(QString(), TestFilterLabel);
  addRow("BitrateLabel", QStringLiteral("Bitrate"), BitrateAdvEdit);
  addRow("TypeLabel", QStringLiteral("Type*"), TypeAdvComboBox);
  addRow("HomepageLabel", QStringLiteral("Homepage"), HomepageAdvEdit);
  addRow("CountryLabel", QStringLiteral("Country*"), CountriesAdvComboBox);
  addRow("GenreLabel", QStringLiteral("Genre*"), GenresAdvComboBox);
  addRow("CommentLabel", QStringLiteral("Comment"), CommentAdvEdit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ConfirmCheckBox);
  layout->addWidget(AddAdvGlowButton, 0, Qt::AlignHCenter);
  setMinimumWidth(360);

  connect(ConfirmCheckBox, &QCheckBox::toggled, this, Guarded([this] { ConfirmHTMLCheckBoxClick(); }));
  connect(TestFilterLabel, &LinkLabel::clicked, this, Guarded([this] { TestFilterLabelClick(); }));
  connect(AddAdvGlowButton, &QPushButton::clicked, this, Guarded([this] { AddAdvGlowButtonClick(); }));
}

void ChannelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunHandler([this] { FormActivate(); });
}

bool ChannelDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BitrateAdvEdit && event->type() == QEvent::KeyPress)
    return !BitrateALEditKeyPress(*static_cast<QKeyEvent*>(event));
  if (watched == UrlAdvEdit && event->type() == QEvent::KeyRelease) RunHandler([this] { UrlAdvEditKeyUp(); });
  return QDialog::eventFilter(watched, event);
}

void ChannelDialog::FormActivate() {
  // The model's first country and genre stand for "none" and can never be chosen.
  if (CountriesAdvComboBox->count() > 0) CountriesAdvComboBox->setItemText(0, kNoChoice);
  if (GenresAdvComboBox->count() > 0) GenresAdvComboBox->setItemText(0, kNoChoice);

  const int position = addnew ? -1 : UserChannelIndexById(catalogue_.catalogue, index);
  if (position < 0) {
    for (QComboBox* list : {CountriesAdvComboBox, GenresAdvComboBox, TypeAdvComboBox, CategoryAdvComboBox})
      list->setCurrentIndex(0);
    for (QLineEdit* edit : {NameAdvEdit, UrlAdvEdit, BitrateAdvEdit, HomepageAdvEdit, CommentAdvEdit}) edit->clear();
  } else {
    fillFrom(catalogue_.catalogue.channels[static_cast<size_t>(position)]);
  }

  ConfirmCheckBox->setChecked(false);
  AddAdvGlowButton->setEnabled(false);
  CategoryAdvComboBox->setFocus();
}

void ChannelDialog::fillFrom(const Channel& channel) {
  const Catalogue& info = catalogue_.catalogue;
  CategoryAdvComboBox->setCurrentIndex(channel.category < CategoryAdvComboBox->count() ? channel.category : -1);
  TypeAdvComboBox->setCurrentIndex(channel.playerType < TypeAdvComboBox->count() ? channel.playerType : -1);
  // A country or genre the lists do not name shows "-----", so the user has to choose one.
  CountriesAdvComboBox->setCurrentIndex(
      ItemOrNoChoice(CountriesAdvComboBox, DecodeText(NameById(channel.countryId, info.countries)).trimmed()));
  GenresAdvComboBox->setCurrentIndex(
      ItemOrNoChoice(GenresAdvComboBox, DecodeText(NameById(channel.genreId, info.genres)).trimmed()));
  NameAdvEdit->setText(DecodeText(channel.name));
  UrlAdvEdit->setText(DecodeText(channel.url));
  BitrateAdvEdit->setText(QString::number(channel.bitrate));
  HomepageAdvEdit->setText(DecodeText(channel.homepage));
  CommentAdvEdit->setText(DecodeText(channel.comment));
}

void ChannelDialog::ConfirmHTMLCheckBoxClick() { AddAdvGlowButton->setEnabled(ConfirmCheckBox->isChecked()); }

void ChannelDialog::TestFilterLabelClick() {
  const QString address = UrlAdvEdit->text().trimmed();
  if (address.isEmpty()) return;
  // The desktop would also run local files and launcher addresses: only stream addresses go.
  if (!IsTestableStreamAddress(address)) {
    prompts().tell(PromptIcon::Information,
                   QStringLiteral("Only network stream addresses (%1) can be tested.")
                       .arg(PlayableSchemes().join(QStringLiteral(", "))));
    return;
  }
  prompts().openUrl(QUrl(address, QUrl::StrictMode));
}

bool ChannelDialog::BitrateALEditKeyPress(const QKeyEvent& event) {
  // The clipboard shortcuts would bring in any text.
  if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy))
    return false;
  const int key = event.key();
  switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Delete: case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Escape:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
      return true;  // moves, deletes or leaves; types nothing
    default:
      break;
  }
  const bool chord = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
  if (key == Qt::Key_Backspace) return !chord;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return !chord;
  // With a modifier held every other key is a shortcut; alone, it passes only if it types nothing.
  return !chord && event.text().isEmpty() && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space;
}

void ChannelDialog::UrlAdvEditKeyUp() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

UserChannelInput ChannelDialog::input() const {
  UserChannelInput in;
  in.category = CategoryAdvComboBox->currentIndex();
  in.name = NameAdvEdit->text();
  in.url = UrlAdvEdit->text();
  in.bitrate = BitrateAdvEdit->text();
  in.type = TypeAdvComboBox->currentIndex();
  in.homepage = HomepageAdvEdit->text();
  in.countryItem = CountriesAdvComboBox->currentIndex();
  in.countryText = CountriesAdvComboBox->currentText();
  in.genreItem = GenresAdvComboBox->currentIndex();
  in.genreText = GenresAdvComboBox->currentText();
  in.comment = CommentAdvEdit->text();
  return in;
}

void ChannelDialog::AddAdvGlowButtonClick() {
  Catalogue& info = catalogue_.catalogue;
  const UserChannelInput typed = input();
  Channel fields;
  if (const std::optional<QString> refusal = PrepareUserChannel(info, typed, fields)) {
    prompts().tell(PromptIcon::Error, *refusal);
    return;
  }

  if (index == 0) {
    const int duplicate = FindDuplicateUrl(info, typed.url.trimmed());
    if (duplicate >= 0) {
      prompts().tell(PromptIcon::Error,
                     kDuplicatePrefix + DecodeText(info.channels[static_cast<size_t>(duplicate)].name));
      return;
    }
    AppendUserChannel(info, fields);
    // SortChannels inverts the direction itself: inverting it first repeats the last sort
    // (same column, same direction) over the enlarged array.
    sort_.descending = !sort_.descending;
    SortChannels(info, static_cast<int32_t>(info.channels.size()) - 1, static_cast<uint32_t>(sort_.column), sort_);
  } else {
    const int position = UserChannelIndexById(info, index);
    if (position < 0) {
      // Only a user-defined channel is ever opened for correction; a missing one changes nothing.
      reject();
      return;
    }
    OverwriteUserChannel(info.channels[static_cast<size_t>(position)], fields);
  }

  hooks_.RefreshChannelList();
  accept();
}
