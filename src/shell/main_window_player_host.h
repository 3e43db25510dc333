#pragma once

// The main window as the player controller sees it: its Start caption, status label, volume
// slider, current row, and the two service notices the player's events send.

#include "player/player_controller.h"

class MainWindow;

class MainWindowPlayerHost : public PlayerHost {
 public:
  explicit MainWindowPlayerHost(MainWindow& form) : form_(form) {}

  QString startCaption() const override;
  void setStartCaption(const QString& caption) override;
  void setStatusText(const QString& text) override;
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
};
