/*
 * Builds the add/update channel dialog and moves user input into the catalogue model. Every
 * showing runs activate through showEvent; activate either empties the fields or fills them from
 * the user channel found by editedId, and it disables Add until the confirmation box is ticked. An
 * event filter screens key presses in the bitrate field with acceptsBitrateKey and runs urlEdited
 * on each key release in the URL field. addChannel reads the fields through input and lets
 * prepareUserChannel check and convert them. It then either appends a new channel and re-sorts
 * with the shared SortState, or overwrites the edited one, and finally has the main window hooks
 * rebuild the list.
 */
#include "editor/channel_dialog.h"

#include "catalogue/stream_address.h"

#include "catalogue/text_codec.h"
#include "ui/link_label.h"
#include "ui/prompts.h"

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

// Text put over item 0 of the country and genre lists; fillFrom's fallback to index 0 shows it.
const QString kNoChoice = QStringLiteral("-----");

QLineEdit* makeEdit(const char* name, const QString& accessible, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setAccessibleName(accessible);
  edit->setMaxLength(255);
  return edit;
}

QComboBox* makeList(const char* name, const QString& accessible, const QStringList& items, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setAccessibleName(accessible);
  list->addItems(items);
  return list;
}

// The first item whose text equals text; 0 (nothing chosen) when none does.
int itemOrNoChoice(const QComboBox* list, const QString& text) {
  // An empty name returns 0 at once, never matching an item whose text is empty.
  if (text.isEmpty()) return 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i) == text) return i;
  return 0;
}

}  // namespace

bool isTestableStreamAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && playableSchemes().contains(url.scheme(), Qt::CaseInsensitive) && !url.host().isEmpty();
}

ChannelDialog::ChannelDialog(CatalogueModel& catalogue, SortState& sort, MainWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), sort_(sort), hooks_(hooks) {
  setObjectName(QStringLiteral("T_addForm"));
  setWindowTitle(tr("Add/Update Channel"));
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Item 0 stands for no choice; the index itself is the stored category, since input reads
  // currentIndex and fillFrom sets channel.category as the index.
  categoryCombo_ = makeList("CategoryAdvComboBox", QStringLiteral("Category"),
                            {QStringLiteral(" -----"), tr("TV"), tr("Radio"), tr("Video")}, this);
  nameEdit_ = makeEdit("NameAdvEdit", QStringLiteral("Name"), this);
  urlEdit_ = makeEdit("UrlAdvEdit", QStringLiteral("URL"), this);
  testLabel_ = new LinkLabel(QStringLiteral("TestFilterLabel"), tr("Test Channel"), this);
  testLabel_->setAccessibleName(QStringLiteral("Test Channel"));
  QFont linkFont = testLabel_->font();
  linkFont.setUnderline(true);
  testLabel_->setFont(linkFont);
  bitrateEdit_ = makeEdit("BitrateAdvEdit", QStringLiteral("Bitrate"), this);
  // As with the category, the index is the channel's playerType, with item 0 as no choice.
  typeCombo_ = makeList("TypeAdvComboBox", QStringLiteral("Type"),
                        {QStringLiteral(" -----"), tr("Media Player"), tr("Real Player")}, this);
  homepageEdit_ = makeEdit("HomepageAdvEdit", QStringLiteral("Homepage"), this);
  countriesCombo_ = makeList("CountriesAdvComboBox", QStringLiteral("Country"), {}, this);
  genresCombo_ = makeList("GenresAdvComboBox", QStringLiteral("Genre"), {}, this);
  commentEdit_ = makeEdit("CommentAdvEdit", QStringLiteral("Comment"), this);
  confirmBox_ = new QCheckBox(tr("I can confirm that channel is working!"), this);
  confirmBox_->setObjectName(QStringLiteral("ConfirmCheckBox"));
  confirmBox_->setAccessibleName(QStringLiteral("I can confirm that channel is working!"));
  addButton_ = new QPushButton(tr("Add Channel"), this);
  addButton_->setObjectName(QStringLiteral("AddAdvGlowButton"));
  addButton_->setAccessibleName(QStringLiteral("Add Channel"));
  addButton_->setCursor(Qt::PointingHandCursor);
  // Return in a field does not store the channel; only a press of the button does.
  addButton_->setAutoDefault(false);
  // Add stays disabled until the confirmation box is ticked; activate disables it again on each
  // showing.
  addButton_->setEnabled(false);

  // The URL and bitrate fields offer no clipboard commands on a right-click.
  urlEdit_->setContextMenuPolicy(Qt::PreventContextMenu);
  bitrateEdit_->setContextMenuPolicy(Qt::PreventContextMenu);
  // Both edits send their events through eventFilter before those events arrive.
  urlEdit_->installEventFilter(this);
  bitrateEdit_->installEventFilter(this);

  auto* form = new QFormLayout;
  // Each caption label becomes its field's buddy and gets an object name of its own.
  auto addRow = [form](const char* name, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    form->addRow(label, field);
  };
  addRow("CategoryLabel", tr("Category*"), categoryCombo_);
  addRow("NameLabel", tr("Name*"), nameEdit_);
  addRow("UrlLabel", tr("URL*"), urlEdit_);
  // The test link sits under the URL field in a row without a caption.
  form->addRow(QString(), testLabel_);
  addRow("BitrateLabel", tr("Bitrate"), bitrateEdit_);
  addRow("TypeLabel", tr("Type*"), typeCombo_);
  addRow("HomepageLabel", tr("Homepage"), homepageEdit_);
  addRow("CountryLabel", tr("Country*"), countriesCombo_);
  addRow("GenreLabel", tr("Genre*"), genresCombo_);
  addRow("CommentLabel", tr("Comment"), commentEdit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(confirmBox_);
  layout->addWidget(addButton_, 0, Qt::AlignHCenter);
  setMinimumWidth(360);

  connect(confirmBox_, &QCheckBox::toggled, this, &ChannelDialog::confirmToggled);
  connect(testLabel_, &LinkLabel::clicked, this, &ChannelDialog::testStream);
  connect(addButton_, &QPushButton::clicked, this, &ChannelDialog::addChannel);
}

void ChannelDialog::showEvent(QShowEvent* event) {
  // The base class runs first; activate then resets the contents on every showing, even of the
  // same reused dialog.
  QDialog::showEvent(event);
  activate();
}

bool ChannelDialog::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the press, so a refused key never reaches the bitrate field.
  if (watched == bitrateEdit_ && event->type() == QEvent::KeyPress)
    return !acceptsBitrateKey(*static_cast<QKeyEvent*>(event));
  // The release is only observed: it goes on to the base filter and the field.
  if (watched == urlEdit_ && event->type() == QEvent::KeyRelease) urlEdited();
  return QDialog::eventFilter(watched, event);
}

void ChannelDialog::activate() {
  // The model's first country and genre stand for "none" and can never be chosen.
  if (countriesCombo_->count() > 0) countriesCombo_->setItemText(0, kNoChoice);
  if (genresCombo_->count() > 0) genresCombo_->setItemText(0, kNoChoice);

  // A new channel, or an edited id that userChannelIndexById no longer finds (-1), opens with
  // empty fields and no choices.
  const int position = addingNew ? -1 : userChannelIndexById(catalogue_.catalogue, editedId);
  if (position < 0) {
    for (QComboBox* list : {countriesCombo_, genresCombo_, typeCombo_, categoryCombo_}) list->setCurrentIndex(0);
    for (QLineEdit* edit : {nameEdit_, urlEdit_, bitrateEdit_, homepageEdit_, commentEdit_}) edit->clear();
  } else {
    fillFrom(catalogue_.catalogue.channels[static_cast<size_t>(position)]);
  }

  confirmBox_->setChecked(false);
  addButton_->setEnabled(false);
  categoryCombo_->setFocus();
}

void ChannelDialog::fillFrom(const Channel& channel) {
  const Catalogue& catalogue = catalogue_.catalogue;
  // An out-of-range category or type selects -1, an empty combo, which input() then hands on as
  // -1.
  categoryCombo_->setCurrentIndex(channel.category < categoryCombo_->count() ? channel.category : -1);
  typeCombo_->setCurrentIndex(channel.playerType < typeCombo_->count() ? channel.playerType : -1);
  // A country or genre the lists do not name shows "-----", so the user has to choose one.
  countriesCombo_->setCurrentIndex(
      itemOrNoChoice(countriesCombo_, decodeText(nameById(channel.countryId, catalogue.countries)).trimmed()));
  genresCombo_->setCurrentIndex(
      itemOrNoChoice(genresCombo_, decodeText(nameById(channel.genreId, catalogue.genres)).trimmed()));
  nameEdit_->setText(decodeText(channel.name));
  urlEdit_->setText(decodeText(channel.url));
  // The bitrate is always shown as a number, 0 included.
  bitrateEdit_->setText(QString::number(channel.bitrate));
  homepageEdit_->setText(decodeText(channel.homepage));
  commentEdit_->setText(decodeText(channel.comment));
}

void ChannelDialog::confirmToggled() { addButton_->setEnabled(confirmBox_->isChecked()); }

void ChannelDialog::testStream() {
  const QString address = urlEdit_->text().trimmed();
  // An empty address does nothing and shows no message.
  if (address.isEmpty()) return;
  // The desktop would also run local files and launcher addresses: only stream addresses go.
  if (!isTestableStreamAddress(address)) {
    prompts().tell(
        PromptIcon::Information,
        tr("Only network stream addresses (%1) can be tested.").arg(playableSchemes().join(QStringLiteral(", "))));
    return;
  }
  // The desktop gets the same strict parse that the check used.
  prompts().openUrl(QUrl(address, QUrl::StrictMode));
}

bool ChannelDialog::acceptsBitrateKey(const QKeyEvent& event) {
  // The clipboard shortcuts would bring in any text.
  if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy))
    return false;
  const int key = event.key();
  // These keys are accepted before the modifier test, so e.g. Shift+End or Ctrl+Left still select
  // and move.
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return true;  // moves, deletes or leaves; types nothing
    default: break;
  }
  // Shift is not part of a chord: Shift with a digit usually arrives as a punctuation key with
  // text, e.g. '!', and so fails below.
  const bool chord = event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
  if (key == Qt::Key_Backspace) return !chord;
  // A digit with Ctrl, Alt or Meta held is refused; alone it passes.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return !chord;
  // With a modifier held every other key is a shortcut; alone, it passes only if it types nothing.
  return !chord && event.text().isEmpty() && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space;
}

void ChannelDialog::urlEdited() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

// The texts are not trimmed, and both the index and the text of country and genre are given,
// leaving all checks to prepareUserChannel.
UserChannelInput ChannelDialog::input() const {
  UserChannelInput in;
  in.category = categoryCombo_->currentIndex();
  in.name = nameEdit_->text();
  in.url = urlEdit_->text();
  in.bitrate = bitrateEdit_->text();
  in.type = typeCombo_->currentIndex();
  in.homepage = homepageEdit_->text();
  in.countryItem = countriesCombo_->currentIndex();
  in.countryText = countriesCombo_->currentText();
  in.genreItem = genresCombo_->currentIndex();
  in.genreText = genresCombo_->currentText();
  in.comment = commentEdit_->text();
  return in;
}

void ChannelDialog::addChannel() {
  Catalogue& catalogue = catalogue_.catalogue;
  const UserChannelInput typed = input();
  Channel fields;
  // On a refusal the text is shown as an error and nothing is stored; the dialog stays open with
  // what was typed.
  if (const std::optional<QString> refusal = prepareUserChannel(catalogue, typed, fields)) {
    prompts().tell(PromptIcon::Error, *refusal);
    return;
  }

  // Adding or correcting is decided here by editedId alone, which the header's pairing rule keeps
  // in step with addingNew.
  if (editedId == 0) {
    // Only a new channel is checked against existing addresses, using the typed address trimmed; a
    // hit names the channel that already holds it.
    const int duplicate = findDuplicateUrl(catalogue, typed.url.trimmed());
    if (duplicate >= 0) {
      prompts().tell(PromptIcon::Error,
                     duplicatePrefix() + decodeText(catalogue.channels[static_cast<size_t>(duplicate)].name));
      return;
    }
    appendUserChannel(catalogue, fields);
    // sortChannels inverts the direction itself: inverting it first repeats the last sort
    // (same column, same direction) over the enlarged array.
    sort_.descending = !sort_.descending;
    // The column is passed as sort_.column, unchanged; the first argument is the last position of
    // the enlarged array.
    sortChannels(catalogue, static_cast<int32_t>(catalogue.channels.size()) - 1, static_cast<uint32_t>(sort_.column),
                 sort_);
  } else {
    // The channel is looked up again by id at the moment of storing, not taken from when the
    // dialog opened.
    const int position = userChannelIndexById(catalogue, editedId);
    if (position < 0) {
      // Only a user-defined channel is ever opened for correction; a missing one changes nothing.
      reject();
      return;
    }
    overwriteUserChannel(catalogue.channels[static_cast<size_t>(position)], fields);
  }

  // The list is rebuilt before the dialog closes, so the change is already listed once the dialog
  // has gone.
  hooks_.refreshChannelList();
  accept();
}
