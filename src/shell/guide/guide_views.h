#pragma once

// The guide's views in the main window. addGuideViews appends to the channel menu
// "Schedule..." (the current row's channel, Ctrl+E), "Programme Guide..." (the grid, Ctrl+G)
// and "Search Programmes..." (Ctrl+Shift+S), makes each dialog when first asked, and keeps the
// reminders (kRemindersFileName in the data folder), raised through notify.

#include "shell/guide/reminders.h"

#include <QObject>
#include <QString>

class GuideGridDialog;
class MainWindow;
class ProgrammeGuide;
class ProgrammeSearchDialog;
class QMenu;
class ScheduleDialog;

class GuideViews : public QObject {
  Q_OBJECT
 public:
  GuideViews(QMenu* menu, MainWindow& window, ProgrammeGuide& guide, ReminderNotify notify);

  Reminders& reminders() { return *reminders_; }
  // The current row's schedule; nothing without a current row.
  void showSchedule();
  void showGrid();
  void showSearch();

 private:
  MainWindow& window_;
  ProgrammeGuide& guide_;
  Reminders* reminders_ = nullptr;
  ScheduleDialog* schedule_ = nullptr;
  GuideGridDialog* grid_ = nullptr;
  ProgrammeSearchDialog* search_ = nullptr;
};

// Owned by window.
GuideViews* addGuideViews(QMenu* menu, MainWindow& window, ProgrammeGuide& guide, ReminderNotify notify);
