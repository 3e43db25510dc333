#pragma once

// The load sequences of the running program: the start-up load, the outdated offer on
// activation, the reload after a download and the save at exit.

#include "browse/app_state.h"
#include "catalogue/catalogue_loader.h"
#include "settings/settings_store.h"
#include "ui/main_window_hooks.h"

#include <QCoreApplication>

class CatalogueReadAhead;

enum class ReloadVariant { Activation, Command };

// Catalogues more than this many whole days away from now are outdated.
inline constexpr int kMaxCatalogueAgeDays = 14;
bool isCatalogueOutdated(SerialDate catalogue, SerialDate now);

inline QString outdatedQuestion() {
  return QCoreApplication::translate("DataSequences",
                                     "List of channels is outdated. Would you like to download the new one now?");
}

class DataSequences {
 public:
  DataSequences(AppState& state, const SettingsStore& settings, MainWindowHooks& hooks);

  void loadData();
  // The next catalogue load takes what readAhead read when it read the same file with the same
  // keys (the start-up reads it while the window is built); that load only.
  void useCatalogueReadAhead(CatalogueReadAhead* readAhead) { readAhead_ = readAhead; }
  // What the catalogue loads may use of this computer (its memory share unless set).
  void setCatalogueLoadLimits(const CatalogueLoadLimits& limits) { loadLimits_ = limits; }
  void activate();
  void reloadData(ReloadVariant variant);
  // Writes favorites.dat, then userdef.dat; false (the window stays open) when one fails.
  bool saveBeforeClose();
  // The same saves, run after every change of a favourite or a user channel so that nothing is
  // lost when the program does not end through its window; a failure is shown and the old
  // file stays.
  bool saveUserFiles();
  bool saveFavorites();
  bool saveUserChannels();
  // True while loadData or reloadData runs: the model is incomplete and must not be saved.
  bool loading() const { return loading_; }

  QString dataFolder() const { return dataFolderOf(state_); }
  QString cataloguePath() const;

 private:
  void loadUserFiles(bool withFavorites);
  // The playlist sources' channels from their last good copies, after the catalogue.
  void loadPlaylistSources();
  CatalogueLoadResult::Kind loadCatalogue();

  AppState& state_;
  const SettingsStore& settings_;
  MainWindowHooks& hooks_;
  bool activating_ = false;
  bool loading_ = false;
  CatalogueReadAhead* readAhead_ = nullptr;
  CatalogueLoadLimits loadLimits_;
};
