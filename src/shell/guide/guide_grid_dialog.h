#pragma once

// The programme guide window: the grid of the favourites (or of the list's rows when there are
// none, at most kGridChannels channels the guide knows), a week from today's midnight, the
// selected programme's details beneath, "Now", "Play" and "Remind me".

#include "shell/guide/guide_grid.h"
#include "shell/guide/guide_view_context.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

inline constexpr int kGridChannels = 200;
inline constexpr int kGridDays = 7;

class GuideGridDialog : public QDialog {
  Q_OBJECT
 public:
  // candidates: the positions to take the grid's channels from (guideCandidates), asked at each load.
  GuideGridDialog(GuideViewContext context, std::function<std::vector<int32_t>()> candidates, QWidget* parent);

  // Reads the channels and their week again (also when a new guide arrives).
  void reload();
  GuideGrid* grid() const { return grid_; }

 private:
  void showSelected();

  GuideViewContext context_;
  std::function<std::vector<int32_t>()> candidates_;
  GuideGrid* grid_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* remind_ = nullptr;
};

// The grid's rows: for each channel its programmes over [fromUtc, toUtc).
std::vector<GuideGridRow> loadGridRows(const GuideViewContext& context, const std::vector<int32_t>& candidates,
                                       qint64 fromUtc, qint64 toUtc);
