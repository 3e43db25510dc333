#include "shell/data_sequences.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/catalogue_read_ahead.h"
#include "catalogue/playlist_sources.h"
#include "catalogue/user_files.h"
#include "settings/catalogue_settings.h"
#include "settings/view_settings.h"
#include "ui/prompts.h"
#include "ui/splash_window.h"

#include <QFile>
#include <QStandardPaths>
#include <cmath>

bool isCatalogueOutdated(SerialDate catalogue, SerialDate now) {
  const double days = std::trunc(std::fabs(now - catalogue));
  return days > kMaxCatalogueAgeDays;
}

DataSequences::DataSequences(AppState& state, const SettingsStore& settings, MainWindowHooks& hooks)
    : state_(state), settings_(settings), hooks_(hooks) {}

QString DataSequences::cataloguePath() const { return cataloguePathIn(dataFolder()); }

void DataSequences::loadUserFiles(bool withFavorites) {
  CatalogueModel& model = state_.model;
  if (withFavorites && !loadFavorites(model, dataFolder())) {
    prompts().tell(PromptIcon::Error, restartMessage());
    requestProgramEnd();
  }
  QString message;
  if (loadUserChannels(model, dataFolder(), &message)) {
    prompts().tell(PromptIcon::Error, message);
    requestProgramEnd();
  }
}

void DataSequences::loadPlaylistSources() {
  PlaylistSourcesLoad load = loadPlaylistSourceChannels(state_.model, dataFolder());
  state_.playlistSources = std::move(load.sources);
  if (!state_.playlistSources.find(state_.model.catalogue.filter.source) && state_.model.catalogue.filter.source > 0)
    state_.model.catalogue.filter.source = kAllSources;
  for (const QString& problem : load.problems) prompts().tell(PromptIcon::Error, problem);
}

CatalogueLoadResult::Kind DataSequences::loadCatalogue() {
  const QString path = cataloguePath();
  const CatalogueKeys keys = storedCatalogueKeys(settings_);
  std::optional<CatalogueArchive> ahead = readAhead_ ? readAhead_->take(path, keys, loadLimits_) : std::nullopt;
  readAhead_ = nullptr;
  const CatalogueLoadResult result = ahead ? loadCatalogueArchive(state_.model, std::move(*ahead))
                                           : loadCatalogueFile(state_.model, path, keys, loadLimits_);
  switch (result.kind) {
    case CatalogueLoadResult::Kind::Loaded: break;
    case CatalogueLoadResult::Kind::Damaged:
      // A damaged catalogue is offered for download again; the user files are not touched.
      state_.catalogueOutdated = true;
      prompts().tell(PromptIcon::Error, catalogueErrorText(*result.error));
      break;
    case CatalogueLoadResult::Kind::TooLarge:
      // A new download would be as large: the program goes on without the catalogue (the user
      // channels stay) and does not offer one; the download command is still there.
      prompts().tell(PromptIcon::Error, catalogueTooLargeText(result.channels));
      break;
  }
  return result.kind;
}

namespace {

class LoadingFlag {
 public:
  explicit LoadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~LoadingFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

void DataSequences::loadData() {
  LoadingFlag loading(loading_);
  state_.catalogueOutdated = false;
  state_.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The user files are read before the existence test, so that an exit after a start without
  // a catalogue writes them back instead of replacing them with nothing.
  resetModel(state_.model);
  loadUserFiles(true);
  if (!QFile::exists(cataloguePath())) {
    state_.catalogueOutdated = true;
  } else {
    // A catalogue too large to load has no age to go by.
    if (loadCatalogue() != CatalogueLoadResult::Kind::TooLarge &&
        isCatalogueOutdated(state_.model.catalogue.versionDate, toSerialDate(QDateTime::currentDateTime())))
      state_.catalogueOutdated = true;
  }
  loadPlaylistSources();
  readAhead_ = nullptr;  // read for this load alone
  showKeptGroups(state_.model);
  loadSettings(state_.model.catalogue.filter, settings_);
  hooks_.sortByName();
  hooks_.refreshChannelList();
}

void DataSequences::activate() {
  if (!state_.catalogueOutdated || programEndRequested() || activating_) return;
  activating_ = true;  // the question and the dialog must not ask again while they are up
  const bool yes = prompts().ask(PromptIcon::Error, outdatedQuestion());
  const DownloadOutcome result = yes ? hooks_.showDownloadDialog() : DownloadOutcome::NotCompleted;
  activating_ = false;
  if (result == DownloadOutcome::Completed) reloadData(ReloadVariant::Activation);
}

void DataSequences::reloadData(ReloadVariant variant) {
  LoadingFlag loading(loading_);
  SplashGuard splash;
  resetModel(state_.model);
  loadUserFiles(false);
  loadCatalogue();
  loadPlaylistSources();
  showKeptGroups(state_.model);
  loadSettings(state_.model.catalogue.filter, settings_);
  if (variant == ReloadVariant::Command) state_.sort.descending = !state_.sort.descending;
  hooks_.sortByName();
  hooks_.refreshChannelList();
}

bool DataSequences::saveBeforeClose() { return saveUserFiles(); }

bool DataSequences::saveUserFiles() { return saveFavorites() && saveUserChannels(); }

bool DataSequences::saveFavorites() {
  QString error;
  if (writeFavorites(state_.model, dataFolder(), &error)) return true;
  prompts().tell(PromptIcon::Error, error);
  return false;
}

bool DataSequences::saveUserChannels() {
  QString error;
  if (writeUserChannels(state_.model, dataFolder(), &error)) return true;
  prompts().tell(PromptIcon::Error, error);
  return false;
}
