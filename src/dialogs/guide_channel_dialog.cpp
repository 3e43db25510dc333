/*
 * Lets the user pick a guide channel for a list channel. GuideChannelListModel owns a copy of the
 * guide's channels, and listed_ maps each view row to a position in that copy. Each change in the
 * filter box goes to GuideChannelDialog::setFilter, which remembers the selected id, resets the
 * model to the matching rows and selects that id again when it is still listed. OK or a double
 * click stores the selected id in chosen_ and accepts; Automatic clears chosen_ and accepts.
 */
#include "dialogs/guide_channel_dialog.h"

#include "guide/guide_text.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The guide's channels as the dialog lists them: all, or those the filter keeps.
class GuideChannelListModel : public QAbstractTableModel {
 public:
  // listed_ starts as 0 to n-1, so every channel is listed until a filter is set.
  GuideChannelListModel(std::vector<GuideChannel> channels, QString current, QObject* parent)
      : QAbstractTableModel(parent), channels_(std::move(channels)), current_(std::move(current)) {
    listed_.reserve(channels_.size());
    for (size_t i = 0; i < channels_.size(); ++i) listed_.push_back(static_cast<int>(i));
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // The model is a flat table: any valid parent has no rows and no columns.
    return parent.isValid() ? 0 : static_cast<int>(listed_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // A view row is mapped through listed_ to the channel's position in channels_.
    const GuideChannel& channel = channels_[static_cast<size_t>(listed_[static_cast<size_t>(index.row())])];
    // An empty current marks no row. Otherwise, rows whose id equals current are shown in bold and
    // carry an accessible description.
    const bool current = !current_.isEmpty() && channel.id == current_;
    switch (role) {
      case Qt::DisplayRole:
      // The tooltip repeats the cell text, so a cut-off name can still be read in full.
      case Qt::ToolTipRole: return index.column() == 0 ? nameOf(channel) : channel.id;
      case Qt::FontRole: {
        if (!current) return {};
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      case Qt::AccessibleDescriptionRole:
        return current ? QCoreApplication::translate("GuideChannelDialog", "Current guide channel") : QVariant();
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
      return section == 0 ? QCoreApplication::translate("GuideChannelDialog", "Name")
                          : QCoreApplication::translate("GuideChannelDialog", "Id");
    return QAbstractTableModel::headerData(section, orientation, role);
  }

  // The first display name is used, or the id when the channel has none.
  static QString nameOf(const GuideChannel& channel) {
    return channel.displayNames.empty() ? channel.id : channel.displayNames.front().name;
  }

  // The search text and the keys are folded by the same function. Each key is the id and all
  // display names joined by newlines, so a search text that holds no newline cannot match across
  // two of them. An empty search lists every channel and never touches folded_.
  void setFilter(const QString& text) {
    const QString wanted = foldGuideText(text.trimmed());
    if (!wanted.isEmpty() && folded_.empty()) {
      // Folded once, at the first filter: a guide may hold a hundred thousand channels.
      folded_.reserve(channels_.size());
      for (const GuideChannel& channel : channels_) {
        QString key = foldGuideText(channel.id);
        for (const GuideDisplayName& name : channel.displayNames) key += QLatin1Char('\n') + foldGuideText(name.name);
        folded_.push_back(std::move(key));
      }
    }
    // A full reset rather than row-by-row removal; it drops the view's selection, which the
    // dialog's setFilter restores.
    beginResetModel();
    listed_.clear();
    for (size_t i = 0; i < channels_.size(); ++i)
      if (wanted.isEmpty() || folded_[i].contains(wanted)) listed_.push_back(static_cast<int>(i));
    endResetModel();
  }

  QString idAt(int row) const {
    return row >= 0 && row < rowCount() ? channels_[static_cast<size_t>(listed_[static_cast<size_t>(row)])].id
                                        : QString();
  }
  // A linear scan over the listed rows only; it gives -1 when the id is filtered away.
  int rowOf(const QString& id) const {
    for (size_t row = 0; row < listed_.size(); ++row)
      if (channels_[static_cast<size_t>(listed_[row])].id == id) return static_cast<int>(row);
    return -1;
  }
  // Searches all channels, ignoring the filter.
  const GuideChannel* find(const QString& id) const {
    for (const GuideChannel& channel : channels_)
      if (channel.id == id) return &channel;
    return nullptr;
  }

 private:
  std::vector<GuideChannel> channels_;
  QString current_;
  std::vector<int> listed_;
  std::vector<QString> folded_;  // id and display names, folded; made at the first filter
};

GuideChannelDialog::GuideChannelDialog(const QString& channelName, std::vector<GuideChannel> channels,
                                       const QString& current, bool chosenByUser, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GuideChannelDialog"));
  setWindowTitle(tr("Choose guide channel"));
  channels_ = new GuideChannelListModel(std::move(channels), current, this);

  currentLabel_ = new QLabel(this);
  currentLabel_->setObjectName(QStringLiteral("CurrentGuideChannelLabel"));
  currentLabel_->setTextFormat(Qt::PlainText);
  currentLabel_->setWordWrap(true);
  QString now;
  if (current.isEmpty()) {
    now = tr("\"%1\" has no guide channel.").arg(channelName);
  } else {
    const GuideChannel* known = channels_->find(current);
    // A current id that is not in the guide is shown as its own name.
    const QString name = known ? GuideChannelListModel::nameOf(*known) : current;
    now = chosenByUser ? tr("\"%1\" shows the guide of %2 (%3), as you chose.")
                       : tr("\"%1\" shows the guide of %2 (%3), found automatically.");
    now = now.arg(channelName, name, current);
  }
  currentLabel_->setText(now);
  currentLabel_->setAccessibleName(QStringLiteral("Current guide channel"));
  currentLabel_->setAccessibleDescription(now);

  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("GuideChannelFilterEdit"));
  filter_->setAccessibleName(QStringLiteral("Filter guide channels"));
  filter_->setPlaceholderText(tr("Filter by name or id"));
  filter_->setClearButtonEnabled(true);

  list_ = new QTableView(this);
  list_->setObjectName(QStringLiteral("GuideChannelsView"));
  list_->setAccessibleName(QStringLiteral("Guide channels"));
  list_->setModel(channels_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setWordWrap(false);
  list_->verticalHeader()->hide();
  // Fixed row heights: the view never measures a hundred thousand rows.
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is the font height plus 4 pixels.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
  list_->setColumnWidth(1, 180);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  okButton_->setObjectName(QStringLiteral("GuideChannelOkButton"));
  automaticButton_ = buttons->addButton(tr("Automatic"), QDialogButtonBox::ResetRole);
  automaticButton_->setObjectName(QStringLiteral("GuideChannelAutomaticButton"));
  automaticButton_->setToolTip(tr("Give up your choice: the channel's guide is found automatically"));
  // Automatic is offered only when the user made the current choice; otherwise the automatic match
  // already holds.
  automaticButton_->setEnabled(chosenByUser);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(currentLabel_);
  layout->addWidget(filter_);
  layout->addWidget(list_, 1);
  layout->addWidget(buttons);
  resize(480, 420);

  connect(filter_, &QLineEdit::textChanged, this, &GuideChannelDialog::setFilter);
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &GuideChannelDialog::updateOkButton);
  connect(list_, &QAbstractItemView::doubleClicked, this, &GuideChannelDialog::takeSelected);
  connect(buttons, &QDialogButtonBox::accepted, this, &GuideChannelDialog::takeSelected);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(automaticButton_, &QPushButton::clicked, this, [this] {
    chosen_.clear();
    accept();
  });

  // The current channel is selected and scrolled to the centre of the view, if it is listed.
  if (!current.isEmpty()) selectId(current);
  updateOkButton();
  filter_->setFocus();
}

GuideChannelDialog::~GuideChannelDialog() = default;

// Called with text the box does not hold, it only sets the box and returns; textChanged then
// re-enters with equal text, so the filtering is done once. A selected id that the new filter
// drops leaves no selection, which disables OK.
void GuideChannelDialog::setFilter(const QString& text) {
  if (filter_->text() != text) {
    filter_->setText(text);  // comes back through textChanged
    return;
  }
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  const QString selected = rows.isEmpty() ? QString() : channels_->idAt(rows.first().row());
  channels_->setFilter(text);
  if (!selected.isEmpty()) selectId(selected);
  updateOkButton();
}

QStringList GuideChannelDialog::listedIds() const {
  QStringList ids;
  for (int row = 0; row < channels_->rowCount(); ++row) ids << channels_->idAt(row);
  return ids;
}

bool GuideChannelDialog::selectId(const QString& id) {
  const int row = channels_->rowOf(id);
  if (row < 0) return false;
  list_->selectRow(row);
  // The view scrolls so that the selected row sits in the middle.
  list_->scrollTo(channels_->index(row, 0), QAbstractItemView::PositionAtCenter);
  return true;
}

// OK is enabled only while a row is selected.
void GuideChannelDialog::updateOkButton() { okButton_->setEnabled(list_->selectionModel()->hasSelection()); }

void GuideChannelDialog::takeSelected() {
  const QModelIndexList rows = list_->selectionModel()->selectedRows();
  // With no selection this returns without accepting, so the dialog stays open.
  if (rows.isEmpty()) return;
  chosen_ = channels_->idAt(rows.first().row());
  accept();
}
