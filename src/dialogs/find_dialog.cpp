/*
 * Builds the modeless Find dialog in a grid layout. Find Next emits the find signal, and the
 * receiver reads the text, case option and direction through the getters. Cancel only hides the
 * dialog, so the text and options are kept for the next showOrRaise.
 */
#include "dialogs/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FindDialog"));
  setWindowTitle(tr("Find"));
  setModal(false);

  auto* label = new QLabel(tr("Fi&nd what:"), this);
  text_ = new QLineEdit(this);
  text_->setObjectName(QStringLiteral("FindText"));
  text_->setAccessibleName(QStringLiteral("Find what"));
  // The buddy link lets the label's mnemonic move focus into the text field.
  label->setBuddy(text_);

  matchCase_ = new QCheckBox(tr("Match &case"), this);
  matchCase_->setObjectName(QStringLiteral("MatchCase"));

  auto* direction = new QGroupBox(tr("Direction"), this);
  up_ = new QRadioButton(tr("&Up"), direction);
  up_->setObjectName(QStringLiteral("Up"));
  down_ = new QRadioButton(tr("&Down"), direction);
  down_->setObjectName(QStringLiteral("Down"));
  // Both radio buttons have the same group box as parent, so they exclude each other, and exactly
  // one of them is checked from the start.
  up_->setChecked(true);
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(up_);
  directionLayout->addWidget(down_);

  findNext_ = new QPushButton(tr("&Find Next"), this);
  findNext_->setObjectName(QStringLiteral("FindNext"));
  findNext_->setDefault(true);
  findNext_->setEnabled(false);  // nothing to find in an empty text
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Cancel"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(label, 0, 0);
  grid->addWidget(text_, 0, 1, 1, 2);
  grid->addWidget(findNext_, 0, 3);
  grid->addWidget(matchCase_, 1, 0, 1, 2, Qt::AlignBottom);
  grid->addWidget(direction, 1, 2);
  grid->addWidget(cancel, 1, 3, Qt::AlignTop);

  // The button follows the text on every change, so it is enabled only while the text is
  // non-empty.
  connect(text_, &QLineEdit::textChanged, this, [this](const QString& t) { findNext_->setEnabled(!t.isEmpty()); });
  connect(findNext_, &QPushButton::clicked, this, &FindDialog::find);
  // hide rather than reject, so the dialog and its state survive for reuse.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QString FindDialog::findText() const { return text_->text(); }

bool FindDialog::matchCase() const { return matchCase_->isChecked(); }

bool FindDialog::downOption() const { return down_->isChecked(); }

void FindDialog::showOrRaise() {
  show();
  raise();
  activateWindow();
  text_->setFocus();
  // The whole text is selected so that typing replaces the previous search.
  text_->selectAll();
}
