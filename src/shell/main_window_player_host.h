#pragma once

// The main window as the player controller sees it: its volume slider, current row, the two
// service notices the player's events send, and the prompts.

#include "player/player_controller.h"
#include "settings/settings_store.h"

class MainWindow;

class MainWindowPlayerHost : public PlayerHost {
 public:
  MainWindowPlayerHost(MainWindow& form, const SettingsStore& settings) : form_(form), settings_(settings) {}

  void setVolumePosition(int position) override;
  int currentRow() const override;
  void submitNewChannel(int row) override;
  void reportBadChannel(int row) override;
  void showError(const QString& text) override;
  bool ask(const QString& question) override;
  void openPage(const QUrl& page) override;
  void endProgram() override;

 private:
  MainWindow& form_;
  const SettingsStore& settings_;
};
