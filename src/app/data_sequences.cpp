/*
 * Fills the shared model from the user's files and the catalogue, and writes the user files back.
 * GetData runs the first load, and FormActivate offers a download while list_outdated is set.
 * ReloadData rebuilds the model after a download or a command, and FormCloseQuery saves. Each load
 * resets the model, reads the user files and then the catalogue, applies the filter settings, and
 * sorts and refreshes through the window hooks.
 */
#include "app/data_sequences.h"

#include "app/prompts.h"
#include "app/splash_form.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/user_files.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cmath>

bool IsCatalogueOutdated(TDateTime catalogue, TDateTime now) {
  // The absolute gap is truncated toward zero, so 7.9 counts as 7, and a catalogue dated after now
  // is judged by the same distance.
  const double days = std::trunc(std::fabs(now - catalogue));
  return days > kMaxCatalogueAgeDays;
}

DataSequences::DataSequences(AppState& state, const SettingsStore& settings, MainWindowHooks& hooks)
    : state_(state), settings_(settings), hooks_(hooks) {}

QString DataSequences::cataloguePath() const {
  return QDir(dataFolder()).filePath(QString::fromLatin1(kCatalogueFileName));
}

void DataSequences::loadUserFiles(bool withFavorites) {
  CatalogueModel& model = state_.model;
  // A failure in either user file is told and the program is asked to end, but the function still
  // goes on to the next file.
  if (withFavorites && !LoadFavorites(model, dataFolder())) {
    prompts().tell(PromptIcon::Error, kRestartMessage);
    RequestProgramEnd();
  }
  if (const auto error = LoadUserChannels(model, dataFolder())) {
    // The loader's error is a number, shown after the fixed prefix.
    prompts().tell(PromptIcon::Error, kUserDefErrorPrefix + QString::number(*error));
    RequestProgramEnd();
  }
}

void DataSequences::loadCatalogue() {
  const CatalogueLoadResult result = LoadCatalogue(state_.model, cataloguePath(), settings_.catalogueKeys());
  if (result.error) {
    // A damaged catalogue is offered for download again; the user files are not touched.
    state_.list_outdated = true;
    prompts().tell(PromptIcon::Error, CatalogueErrorText(*result.error));
  }
}

void DataSequences::GetData() {
  // Cleared first so that only this load's findings set it.
  state_.list_outdated = false;
  state_.app_data_path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The user files are read before the existence test, so that an exit after a start without
  // a catalogue writes them back instead of replacing them with nothing.
  ResetModel(state_.model);
  // Favourites are read here only; ReloadData passes false.
  loadUserFiles(true);
  // A missing catalogue shows no error; it is only marked for download.
  if (!QFile::exists(cataloguePath())) {
    state_.list_outdated = true;
  } else {
    loadCatalogue();
    if (IsCatalogueOutdated(state_.model.info.dtVersion, ToTDateTime(QDateTime::currentDateTime())))
      state_.list_outdated = true;
  }
  LoadSettings(state_.model.info.filter, settings_);
  hooks_.SortByName();
  hooks_.RefreshChannelList();
}

void DataSequences::FormActivate() {
  // The ask and the dialog can activate the window again, so the flag stops a nested prompt.
  if (!state_.list_outdated || ProgramEndRequested() || activating_) return;
  activating_ = true;  // the question and the dialog must not ask again while they are up
  const bool yes = prompts().ask(PromptIcon::Error, kOutdatedQuestion);
  // A declined question counts as 2, and only a dialog result of 1 reloads.
  const int result = yes ? hooks_.ShowDownloadDialog() : 2;
  activating_ = false;
  if (result == 1) ReloadData(ReloadVariant::Activation);
}

void DataSequences::ReloadData(ReloadVariant variant) {
  SplashGuard splash;
  ResetModel(state_.model);
  loadUserFiles(false);
  loadCatalogue();
  LoadSettings(state_.model.info.filter, settings_);
  // Only the Command variant flips the sort direction before sorting.
  if (variant == ReloadVariant::Command) state_.sort.sort_toggle = !state_.sort.sort_toggle;
  hooks_.SortByName();
  hooks_.RefreshChannelList();
}

bool DataSequences::FormCloseQuery() {
  QString error;
  // Channels are not saved when favourites fail, and error holds the text from whichever save
  // failed.
  if (!SaveFavorites(state_.model, dataFolder(), &error) ||
      !SaveUserChannels(state_.model, dataFolder(), &error)) {
    prompts().tell(PromptIcon::Error, error);
    return false;
  }
  return true;
}
