#pragma once

// A channel's schedule: its programmes day by day (today first, local days), the running one
// marked and scrolled to, the selected one's details beneath, "Play" plays the channel and
// "Remind me" sets a reminder for one to come. Follows the guide when a new one is imported.

#include "shell/guide/guide_days.h"
#include "shell/guide/guide_view_context.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTabBar;
class QTextBrowser;
class QTreeWidget;

class ScheduleDialog : public QDialog {
  Q_OBJECT
 public:
  enum Column { kMark = 0, kTime, kProgramme };

  ScheduleDialog(GuideViewContext context, QWidget* parent);

  // Shows channel's schedule from today, the running programme selected.
  void showChannel(const GuideListChannel& channel);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void reload();
  // keepPlace: the selection and scroll stay (the same day shown again).
  void showDay(int day, bool keepPlace = false);
  void showSelected();
  const GuideProgramme* selected() const;

  GuideViewContext context_;
  std::optional<GuideListChannel> channel_;
  std::vector<GuideDay> days_;
  std::vector<GuideProgramme> programmes_;  // of the day shown
  QTabBar* dayTabs_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLabel* empty_ = nullptr;
  QTextBrowser* details_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* remind_ = nullptr;
};
