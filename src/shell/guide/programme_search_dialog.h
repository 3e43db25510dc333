#pragma once

// Searches the guide's titles (case and accents ignored) from now on: each hit with its channel,
// day, time and title. Return or a double click on a hit plays its channel; "Remind me" sets a
// reminder for one to come. Hits of guide channels no favourite or shown row has are listed
// under the guide's name for the channel, without Play.

#include "shell/guide/guide_view_context.h"

#include <QDialog>
#include <QHash>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

inline constexpr int kSearchHitLimit = 300;

class ProgrammeSearchDialog : public QDialog {
  Q_OBJECT
 public:
  enum Column { kChannel = 0, kDay, kTime, kTitle };

  ProgrammeSearchDialog(GuideViewContext context, std::function<std::vector<int32_t>()> candidates, QWidget* parent);

  // Looks up the channels again (when the dialog is opened) and searches what the box holds.
  void prepare();
  // Runs the search for the box's text now (typing runs it after a pause).
  void search();

 private:
  struct Hit {
    std::optional<GuideListChannel> channel;  // none: no list channel has this guide channel
    GuideProgramme programme;
  };
  const Hit* selected() const;
  void showSelected();

  GuideViewContext context_;
  std::function<std::vector<int32_t>()> candidates_;
  QHash<QString, GuideListChannel> channels_;  // by guide channel id
  QHash<QString, QString> guideNames_;         // guide channel id -> its first display name
  std::vector<Hit> hits_;
  QLineEdit* text_ = nullptr;
  QTreeWidget* results_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* play_ = nullptr;
  QPushButton* remind_ = nullptr;
  QTimer pause_;
};
