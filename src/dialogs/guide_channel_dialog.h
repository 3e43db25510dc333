#pragma once

// "Choose guide channel...": the guide's channels (display name and id) under a filter box, the
// list channel's current guide channel marked and selected. OK takes the selected one;
// "Automatic" gives the choice up, so the automatic match holds again. The dialog only asks:
// the caller makes the choice.

#include "guide/guide_types.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class GuideChannelListModel;

class GuideChannelDialog : public QDialog {
  Q_OBJECT
 public:
  // channelName: the list channel's name. current: its guide channel now ("" for none);
  // chosenByUser: that is the user's choice rather than the automatic match.
  GuideChannelDialog(const QString& channelName, std::vector<GuideChannel> channels, const QString& current,
                     bool chosenByUser, QWidget* parent);
  ~GuideChannelDialog() override;

  // After Accepted: the guide channel chosen, "" for "Automatic".
  QString chosenId() const { return chosen_; }

  // The filter box's text: only channels whose id or a display name holds it (ignoring case
  // and accents) stay listed.
  void setFilter(const QString& text);
  // The ids listed, in order.
  QStringList listedIds() const;
  // Selects the listed channel with this id; false when it is not listed.
  bool selectId(const QString& id);

 private:
  void takeSelected();
  void updateOkButton();

  GuideChannelListModel* channels_ = nullptr;
  QLabel* currentLabel_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QTableView* list_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* automaticButton_ = nullptr;
  QString chosen_;
};
