/*
 * Connects the find dialog's find signal to findNext. findNext scans the table model's rows from
 * searchStart_ and selects, scrolls to and focuses the match, or tells that nothing was found.
 * showFind resets the start row, and each hit moves searchStart_ to the row beside it.
 */
#include "shell/channel_finder.h"

#include "browse/channel_table_model.h"
#include "browse/search_scan.h"
#include "dialogs/find_dialog.h"
#include "ui/prompts.h"

#include <QTableView>

ChannelFinder::ChannelFinder(CatalogueModel& model, ChannelTableModel& rows, QTableView& table, QWidget* window)
    : QObject(window), model_(model), rows_(rows), table_(table), dialog_(new FindDialog(window)) {
  connect(dialog_, &FindDialog::find, this, &ChannelFinder::findNext);
}

void ChannelFinder::showFind() {
  searchStart_ = 0;
  dialog_->showOrRaise();
}

void ChannelFinder::findNext() {
  const QString text = dialog_->findText();
  const bool down = dialog_->downOption();
  const int row = findChannelRow(model_, rows_.rows(), searchStart_, text, dialog_->matchCase(), down);
  if (row < 0) {
    prompts().tell(PromptIcon::Information, tr("Could not find \"%1\"").arg(text));
    return;
  }
  // Clearing first leaves only the found row selected, whatever the user had chosen before.
  table_.clearSelection();
  table_.selectRow(row);
  table_.scrollTo(rows_.index(row, 0), QAbstractItemView::EnsureVisible);
  table_.setFocus();
  searchStart_ = down ? row - 1 : row + 1;
}
