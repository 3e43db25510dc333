/*
 * Builds the two playlist source dialogs and wires their buttons. The add dialog only collects a
 * name, a trimmed location and a category for its caller to read after accept. The sources dialog
 * only turns clicks into signals that carry source ids. The table keeps ids_ beside its rows,
 * refilled by showSources, so that selectedSource can turn the selected row into an id.
 * showSources may be called again at any time and keeps the selection on the same source where it
 * still exists.
 */
#include "dialogs/playlist_source_dialogs.h"

#include "ui/named_button.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

AddPlaylistSourceDialog::AddPlaylistSourceDialog(int category, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AddPlaylistSourceDialog"));
  setWindowTitle(tr("Add Playlist Source"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("SourceNameEdit"));
  name_->setAccessibleName(QStringLiteral("Name"));
  location_ = new QLineEdit(this);
  location_->setObjectName(QStringLiteral("SourceLocationEdit"));
  location_->setAccessibleName(QStringLiteral("Address or file"));
  location_->setPlaceholderText(tr("https://... or a file"));
  location_->setMinimumWidth(320);
  QPushButton* browse =
      namedButton("PlaylistSourceDialogs", "SourceBrowseButton", QT_TRANSLATE_NOOP("PlaylistSourceDialogs", "Browse..."), this);
  category_ = new QComboBox(this);
  category_->setObjectName(QStringLiteral("SourceCategoryComboBox"));
  category_->setAccessibleName(QStringLiteral("Category"));
  category_->addItems({tr("TV"), tr("Radio"), tr("Video")});
  // The combo's three items follow kGroupTv to kGroupVideo in order, so the index is category
  // minus kGroupTv and category() adds kGroupTv back; a category outside that range opens on the
  // first item, TV.
  category_->setCurrentIndex(category >= kGroupTv && category <= kGroupVideo ? category - kGroupTv : 0);

  auto* where = new QHBoxLayout;
  where->addWidget(location_, 1);
  where->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Address or file:"), where);
  form->addRow(tr("&Category:"), category_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SourceOkButton"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("SourceCancelButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(browse, &QPushButton::clicked, this, &AddPlaylistSourceDialog::browse);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString AddPlaylistSourceDialog::name() const { return name_->text().trimmed(); }
QString AddPlaylistSourceDialog::location() const { return location_->text().trimmed(); }
int AddPlaylistSourceDialog::category() const { return kGroupTv + category_->currentIndex(); }

void AddPlaylistSourceDialog::browse() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Playlist File"), QString(),
                                                    tr("Playlists (*.m3u *.m3u8 *.pls);;All files (*)"));
  // A cancelled file dialog returns an empty path and leaves both fields as they were.
  if (path.isEmpty()) return;
  location_->setText(path);
  // The file name fills an empty name only, so a name already typed survives; completeBaseName
  // keeps everything before the last dot, e.g. news.list.m3u gives news.list.
  if (name_->text().trimmed().isEmpty()) name_->setText(QFileInfo(path).completeBaseName());
}

PlaylistSourcesDialog::PlaylistSourcesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PlaylistSourcesDialog"));
  setWindowTitle(tr("Playlist Sources"));
  // Five columns, matching the five cells showSources writes for each row.
  table_ = new QTableWidget(0, 5, this);
  table_->setObjectName(QStringLiteral("PlaylistSourcesTable"));
  table_->setAccessibleName(QStringLiteral("Playlist sources"));
  table_->setHorizontalHeaderLabels({tr("Name"), tr("Address"), tr("Channels"), tr("Last refresh"), tr("Last error")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumSize(640, 200);

  QPushButton* refresh =
      namedButton("PlaylistSourceDialogs", "RefreshSourceButton", QT_TRANSLATE_NOOP("PlaylistSourceDialogs", "Refresh"), this);
  QPushButton* refreshAll =
      namedButton("PlaylistSourceDialogs", "RefreshAllSourcesButton", QT_TRANSLATE_NOOP("PlaylistSourceDialogs", "Refresh All"), this);
  QPushButton* remove =
      namedButton("PlaylistSourceDialogs", "RemoveSourceButton", QT_TRANSLATE_NOOP("PlaylistSourceDialogs", "Remove..."), this);
  maxAge_ = new QSpinBox(this);
  maxAge_->setObjectName(QStringLiteral("SourceMaxAgeSpinBox"));
  maxAge_->setAccessibleName(QStringLiteral("Refresh at start after (hours)"));
  // Hours from 0 up to a year (24 × 365 = 8760).
  maxAge_->setRange(0, 24 * 365);
  maxAge_->setSuffix(tr(" h"));
  auto* ageLabel = new QLabel(tr("Refresh at start after:"), this);
  ageLabel->setBuddy(maxAge_);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("SourcesCloseButton"));

  auto* row = new QHBoxLayout;
  row->addWidget(refresh);
  row->addWidget(refreshAll);
  row->addWidget(remove);
  row->addStretch();
  row->addWidget(ageLabel);
  row->addWidget(maxAge_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(row);
  layout->addWidget(close);

  // selectedSource gives 0 when nothing is selected, so the click then raises nothing; 0 is kept
  // for Refresh All, which asks for every source.
  connect(refresh, &QPushButton::clicked, this, [this] {
    if (const int id = selectedSource()) emit refreshRequested(id);
  });
  connect(refreshAll, &QPushButton::clicked, this, [this] { emit refreshRequested(0); });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (const int id = selectedSource()) emit removeRequested(id);
  });
  // The age goes out only when editing finishes (Return or leaving the box), not on each step of
  // the value.
  connect(maxAge_, &QSpinBox::editingFinished, this, [this] { emit maxAgeChosen(maxAge_->value()); });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PlaylistSourcesDialog::showSources(const PlaylistSources& sources, const std::vector<int>& channels) {
  // Read before ids_ is cleared: it maps the old selection to its source id, which is then looked
  // for among the new rows.
  const int selected = selectedSource();
  table_->setRowCount(static_cast<int>(sources.list.size()));
  ids_.clear();
  for (size_t i = 0; i < sources.list.size(); ++i) {
    const PlaylistSource& source = sources.list[i];
    const int row = static_cast<int>(i);
    ids_.push_back(source.id);
    const QString refreshed = source.refreshed.isValid()
                                  ? source.refreshed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                  : tr("never");
    // A source without an entry in channels shows 0 channels.
    const QStringList cells{source.name, source.location, QString::number(i < channels.size() ? channels[i] : 0),
                            refreshed, source.lastError};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      // Each cell repeats its text as its tooltip, so clipped addresses and errors can still be
      // read.
      item->setToolTip(cells[column]);
      table_->setItem(row, column, item);
    }
    if (source.id == selected) table_->selectRow(row);
  }
  // When the selected source is gone, or none was selected, the first row is selected so that
  // Refresh and Remove have a target.
  if (table_->rowCount() > 0 && selectedSource() == 0) table_->selectRow(0);
  // Blocks the spin box's signals while the stored age is put in, so filling the table raises no
  // change of its own.
  const QSignalBlocker quiet(maxAge_);
  maxAge_->setValue(sources.maxAgeHours);
}

int PlaylistSourcesDialog::selectedSource() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return 0;
  // Only the first selected row counts; the table allows a single selection.
  const auto row = static_cast<size_t>(rows.first().row());
  // A row beyond ids_ gives 0, as no selection does.
  return row < ids_.size() ? ids_[row] : 0;
}
