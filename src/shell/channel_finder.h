#pragma once

// The search over the list: the find dialog, the row the next search starts from, and the
// selection of the row found. "Could not find" is told when no row matches.

#include "catalogue/model.h"

#include <QObject>

class ChannelTableModel;
class FindDialog;
class QTableView;

class ChannelFinder : public QObject {
  Q_OBJECT
 public:
  ChannelFinder(CatalogueModel& model, ChannelTableModel& rows, QTableView& table, QWidget* window);

  // Opens (or raises) the dialog; the next search starts at row 0.
  void showFind();
  // One Find Next with the dialog's text, case and direction.
  void findNext();

  FindDialog* dialog() const { return dialog_; }
  int searchPos() const { return searchStart_; }

 private:
  CatalogueModel& model_;
  ChannelTableModel& rows_;
  QTableView& table_;
  FindDialog* dialog_ = nullptr;
  int32_t searchStart_ = 0;
};
