#pragma once

// The channel menu's work on the list's current row (favourites, homepage, update, removal) and
// the Add button. Each command saves the user file it changed at once: favorites.dat after a
// mark or unmark, userdef.dat after an accepted add or update, both after a removal, so nothing
// is lost when the program does not end through its window.

#include "shell/notice_menus.h"

#include <QObject>

class ChannelDialog;
class ChannelMenu;
class ChannelTableModel;
class DataSequences;
class MainWindowHooks;
class SettingsStore;

class ChannelCommands : public QObject {
  Q_OBJECT
 public:
  // Acts on menu's items; Watch/Listen is playback and stays with the window. rows and
  // currentRow are the window's list; window refreshes it.
  ChannelCommands(CatalogueModel& model, ChannelMenu& menu, const ChannelTableModel& rows,
                  CurrentRowFunction currentRow, const SettingsStore& settings, DataSequences& sequences, MainWindowHooks& window, QObject* parent);

  // The add/update dialog, created after the window; until then Add and Update do nothing.
  void setDialog(ChannelDialog* dialog) { dialog_ = dialog; }
  // Sets what the menu offers for a right-click on row (-1 below the last row).
  void prepareMenu(int row);

  void addChannel();
  void updateChannel();
  void addToFavorites();
  void removeFromFavorites();
  // Favorite mark of a row's channel; clearing it refills the list. Saves nothing.
  void setFavoriteAt(int row, bool flag);
  void removeChannel();
  void visitHomepage();

 private:
  CatalogueModel& model_;
  ChannelMenu& menu_;
  const ChannelTableModel& rows_;
  CurrentRowFunction currentRow_;
  const SettingsStore& settings_;
  DataSequences& sequences_;
  MainWindowHooks& window_;
  ChannelDialog* dialog_ = nullptr;
};
