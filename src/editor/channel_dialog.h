#pragma once

// The add/update dialog: adds a channel of the user's own to the catalogue model, or corrects
// one added before. It edits the model in memory only; the window saves userdef.dat when the dialog is
// accepted. Created
// once at start-up and reused; its country and genre drop-downs are refilled by the main
// window's list refresh.

#include "browse/sort/channel_sort.h"
#include "catalogue/model.h"
#include "editor/user_channel_edit.h"
#include "ui/main_window_hooks.h"

#include <QDialog>

class LinkLabel;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

class ChannelDialog : public QDialog {
  Q_OBJECT
 public:
  ChannelDialog(CatalogueModel& catalogue, SortState& sort, MainWindowHooks& hooks, QWidget* parent = nullptr);

  // Set by the caller before showing, always as a pair: (true, 0) to add a new channel, or
  // (false, id) to correct the user-defined channel with that id.
  bool addingNew = true;
  int32_t editedId = 0;

  QComboBox* countriesComboBox() const { return countriesCombo_; }
  QComboBox* genresComboBox() const { return genresCombo_; }

  // Runs on every showing: item 0 of the country and genre lists reads "-----", the fields are
  // emptied (add) or filled from the channel (update), the confirmation is cleared.
  void activate();
  // Checks the input, stores the channel, rebuilds the list and closes with Accepted. A refused
  // input is reported and leaves the dialog open with its contents and the model unchanged.
  void addChannel();
  void confirmToggled();
  void testStream();
  // True when the key may reach the bitrate field: digits, backspace, and keys that type nothing.
  static bool acceptsBitrateKey(const QKeyEvent& event);
  void urlEdited();

  // The fields as the user left them.
  UserChannelInput input() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillFrom(const Channel& channel);

  CatalogueModel& catalogue_;
  SortState& sort_;
  MainWindowHooks& hooks_;

  QComboBox* categoryCombo_;
  QLineEdit* nameEdit_;
  QLineEdit* urlEdit_;
  LinkLabel* testLabel_;
  QLineEdit* bitrateEdit_;
  QComboBox* typeCombo_;
  QLineEdit* homepageEdit_;
  QComboBox* countriesCombo_;
  QComboBox* genresCombo_;
  QLineEdit* commentEdit_;
  QCheckBox* confirmBox_;
  QPushButton* addButton_;
};

// Addresses "Test Channel" hands to the desktop: network stream schemes with a host only, so that
// a typed local path or launcher address is never opened.
bool isTestableStreamAddress(const QString& address);
