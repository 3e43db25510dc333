#pragma once

// The channel menu's "Choose guide channel...": the current row's channel shows the guide
// channel the user picks in GuideChannelDialog, over the automatic match; "Automatic" gives the
// choice up. The choice is saved at once (a failure is told and changes nothing).

#include "shell/notice_menus.h"

#include <QObject>

class ChannelTableModel;
class ProgrammeGuide;
class QAction;
class QMenu;
class QWidget;

class GuideChannelCommand : public QObject {
  Q_OBJECT
 public:
  // Appends the item to menu; offered while the guide is open and a row is current.
  GuideChannelCommand(ProgrammeGuide& guide, const CatalogueModel& model, const ChannelTableModel& rows,
                      CurrentRowFunction currentRow, QMenu* menu, QWidget* dialogParent);

  // Shows the dialog for the current row's channel and makes the choice taken in it.
  void chooseForCurrentRow();

 private:
  ProgrammeGuide& guide_;
  const CatalogueModel& model_;
  const ChannelTableModel& rows_;
  CurrentRowFunction currentRow_;
  QWidget* dialogParent_;
  QAction* item_ = nullptr;
};
