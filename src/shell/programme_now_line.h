#pragma once

// One line under the player's labels: the programme now on the channel the panel shows (the
// selected one, which is also the one playing), its time range in local time, how far through
// it is, and the title that follows. Hidden while the channel has no guide data. The line
// changes when what it shows changes (the programme ends, or its minute count moves on) through
// a timer set for that moment, and when the guide changes.

#include "catalogue/model.h"

#include <QTimer>
#include <QWidget>
#include <optional>

class ProgrammeGuide;
class QLabel;
class QProgressBar;

class ProgrammeNowLine : public QWidget {
  Q_OBJECT
 public:
  ProgrammeNowLine(ProgrammeGuide& guide, const CatalogueModel& model, QWidget* parent);

  // The channel over the player; nullptr for none.
  void showChannel(const Channel* channel);

 private:
  void refresh();

  ProgrammeGuide& guide_;
  const CatalogueModel& model_;
  std::optional<Channel> channel_;  // a copy: the list's records may move under a reload
  QLabel* now_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLabel* next_ = nullptr;
  QTimer timer_;
};
