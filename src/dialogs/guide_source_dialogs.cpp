/*
 * Provides two dialogs for guide sources. AddGuideSourceDialog asks for a name and an address or
 * file, and returns both trimmed after it is accepted. GuideSourcesDialog shows the sources in a
 * read-only table and only emits requests: add, remove with a row index, refresh, and a new
 * maximum age. The receiver acts on a request and calls showSources to redraw the table with the
 * changed list.
 */
#include "dialogs/guide_source_dialogs.h"

#include "ui/named_button.h"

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

AddGuideSourceDialog::AddGuideSourceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AddGuideSourceDialog"));
  setWindowTitle(tr("Add Guide Source"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("GuideSourceNameEdit"));
  name_->setAccessibleName(QStringLiteral("Name"));
  location_ = new QLineEdit(this);
  location_->setObjectName(QStringLiteral("GuideSourceLocationEdit"));
  location_->setAccessibleName(QStringLiteral("Address or file"));
  location_->setPlaceholderText(tr("https://.../guide.xml.gz or a file"));
  location_->setMinimumWidth(320);
  QPushButton* browse =
      namedButton("GuideSourceDialogs", "GuideSourceBrowseButton", QT_TRANSLATE_NOOP("GuideSourceDialogs", "Browse..."), this);

  auto* where = new QHBoxLayout;
  where->addWidget(location_, 1);
  where->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), name_);
  form->addRow(tr("&Address or file:"), where);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GuideSourceOkButton"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("GuideSourceCancelButton"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);

  connect(browse, &QPushButton::clicked, this, &AddGuideSourceDialog::browse);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString AddGuideSourceDialog::name() const { return name_->text().trimmed(); }
QString AddGuideSourceDialog::location() const { return location_->text().trimmed(); }

// A cancelled file dialog returns an empty path and changes nothing. The name is filled only when
// it is blank, from QFileInfo::baseName, which cuts every suffix: "guide.xml.gz" becomes "guide".
void AddGuideSourceDialog::browse() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Guide File"), QString(),
                                                    tr("XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)"));
  if (path.isEmpty()) return;
  location_->setText(path);
  if (name_->text().trimmed().isEmpty()) name_->setText(QFileInfo(path).baseName());
}

GuideSourcesDialog::GuideSourcesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GuideSourcesDialog"));
  setWindowTitle(tr("Guide Sources"));
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("GuideSourcesTable"));
  table_->setAccessibleName(QStringLiteral("Guide sources"));
  table_->setHorizontalHeaderLabels({tr("Name"), tr("Address or file")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setMinimumSize(560, 180);
  auto* note = new QLabel(tr("The guides of the service and of your playlist sources are read as well; "
                             "where two guides have one channel, the one listed first wins."),
                          this);
  note->setWordWrap(true);
  refreshed_ = new QLabel(this);
  refreshed_->setObjectName(QStringLiteral("GuideRefreshedLabel"));

  QPushButton* add = namedButton("GuideSourceDialogs", "AddGuideSourceButton", QT_TRANSLATE_NOOP("GuideSourceDialogs", "Add..."), this);
  QPushButton* remove =
      namedButton("GuideSourceDialogs", "RemoveGuideSourceButton", QT_TRANSLATE_NOOP("GuideSourceDialogs", "Remove..."), this);
  QPushButton* refresh =
      namedButton("GuideSourceDialogs", "RefreshGuideButton", QT_TRANSLATE_NOOP("GuideSourceDialogs", "Refresh Guide"), this);
  maxAge_ = new QSpinBox(this);
  maxAge_->setObjectName(QStringLiteral("GuideMaxAgeSpinBox"));
  maxAge_->setAccessibleName(QStringLiteral("Refresh at start after (hours)"));
  // The range is 0 to 8760 hours, which is one year.
  maxAge_->setRange(0, 24 * 365);
  maxAge_->setSuffix(tr(" h"));
  auto* ageLabel = new QLabel(tr("Refresh at start after:"), this);
  ageLabel->setBuddy(maxAge_);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("GuideSourcesCloseButton"));

  auto* row = new QHBoxLayout;
  row->addWidget(add);
  row->addWidget(remove);
  row->addWidget(refresh);
  row->addStretch();
  row->addWidget(ageLabel);
  row->addWidget(maxAge_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(note);
  layout->addWidget(refreshed_);
  layout->addLayout(row);
  layout->addWidget(close);

  connect(add, &QPushButton::clicked, this, &GuideSourcesDialog::addRequested);
  connect(remove, &QPushButton::clicked, this, [this] {
    // Remove does nothing without a selection. The index is the table row, which matches the
    // position in sources.list because showSources fills the rows in that order.
    if (const int index = selectedSource(); index >= 0) emit removeRequested(index);
  });
  connect(refresh, &QPushButton::clicked, this, &GuideSourcesDialog::refreshRequested);
  // editingFinished is emitted on Enter or when focus leaves the box, so a maximum age is chosen
  // once per edit, not once per step.
  connect(maxAge_, &QSpinBox::editingFinished, this, [this] { emit maxAgeChosen(maxAge_->value()); });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Rebuilds every row from sources.list, then restores the selection. The previously selected row
// is kept while it still exists; otherwise the last row is selected. For example, with 3 rows and
// row 2 selected, removing one leaves 2 rows, so row 1 is selected.
void GuideSourcesDialog::showSources(const GuideSources& sources, const QDateTime& refreshed) {
  const int selected = selectedSource();
  table_->setRowCount(static_cast<int>(sources.list.size()));
  for (size_t i = 0; i < sources.list.size(); ++i) {
    const QStringList cells{sources.list[i].name, sources.list[i].location};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setToolTip(cells[column]);
      table_->setItem(static_cast<int>(i), column, item);
    }
  }
  if (selected >= 0 && selected < table_->rowCount())
    table_->selectRow(selected);
  else if (table_->rowCount() > 0)
    table_->selectRow(table_->rowCount() - 1);
  // An invalid refreshed time gives the "never" text instead of this string.
  const QString when = refreshed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
  refreshed_->setText(refreshed.isValid() ? tr("Last refresh: %1").arg(when) : tr("Last refresh: never"));
  // maxAge_'s signals are blocked while the stored value is set, so redrawing emits nothing from
  // the spin box.
  const QSignalBlocker quiet(maxAge_);
  maxAge_->setValue(sources.maxAgeHours);
}

// The first selected row, or -1 when nothing is selected.
int GuideSourcesDialog::selectedSource() const {
  const QModelIndexList rows = table_->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}
