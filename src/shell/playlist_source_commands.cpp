/*
 * Manages playlist sources: remote addresses or local files whose entries become channels of one
 * category. Adding a source validates it, saves the source list and then refreshes only the new
 * source. A refresh works on copies of its targets and fetches each one on a worker under a modal
 * progress dialog. Back on the window's thread, it merges the entries, writes the fetched copy and
 * its channel numbers, records either success or the error, and reports all failures in one box.
 * Each change to the list goes through saveList and is rolled back in memory if the save fails; an
 * open sources dialog is refilled after refreshes and removals.
 */
#include "shell/playlist_source_commands.h"

#include "browse/app_state.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/playlist_sources.h"
#include "catalogue/text_codec.h"
#include "dialogs/playlist_source_dialogs.h"
#include "editor/user_channel_edit.h"
#include "service/http_get.h"
#include "shell/filter_bar.h"
#include "shell/main_window.h"
#include "ui/background_work.h"
#include "ui/prompts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>

namespace {

// One source's refresh as the work thread leaves it for the window's thread.
struct Fetched {
  QByteArray bytes;
  PlaylistReadResult playlist;
  // Empty on success; the first failing step sets it, and the fetch stops there.
  QString error;
};

// Runs on the work thread: the network transfer runs in a loop of that thread, never the window's.
Fetched fetchSource(const PlaylistSource& source, WorkProgress& progress) {
  Fetched fetched;
  // A remote source is fetched with HttpGet, capped at kMaxPlaylistBytes and a 30-second transfer
  // timeout.
  if (source.isRemote()) {
    HttpGet http;
    http.setMaxBytes(kMaxPlaylistBytes);
    http.setTransferTimeout(std::chrono::seconds(30));
    // Cancel reaches a transfer that waits for data, too.
    QTimer cancelled;
    QObject::connect(&cancelled, &QTimer::timeout, [&] {
      if (progress.cancelled()) http.abort();
    });
    // The flag is polled every 100 ms, so a cancel can take up to that long to abort the transfer.
    cancelled.start(100);
    const HttpGetResult reply = http.get(QUrl(source.location));
    if (!reply.ok) {
      fetched.error = reply.error;
      return fetched;
    }
    fetched.bytes = reply.body;
  } else {
    fetched.bytes = readSourceFile(source.location, &fetched.error);
    if (!fetched.error.isEmpty()) return fetched;
  }
  // Both branches reach the parser, and any parse error becomes the fetch's error.
  fetched.playlist = readSourcePlaylist(fetched.bytes);
  fetched.error = fetched.playlist.error;
  return fetched;
}

// "<reason>" without its closing full stop, so the sentence around it ends once.
QString reasonText(QString reason) {
  while (reason.endsWith(u'.')) reason.chop(1);
  // "Host not found." becomes "Host not found", and every trailing dot is removed.
  return reason;
}

int shownCategory(const Catalogue& catalogue) {
  const uint16_t shown = catalogue.filter.category;
  return shown == kGroupRadio || shown == kGroupVideo ? static_cast<int>(shown) : static_cast<int>(kGroupTv);
}

}  // namespace

PlaylistSourceCommands::PlaylistSourceCommands(MainWindow& window, FilterBar& filterBar)
    : QObject(&window), window_(window), filterBar_(filterBar) {
  // The filter bar's choice becomes the catalogue's source filter.
  connect(&filterBar_, &FilterBar::sourceChosen, this, &PlaylistSourceCommands::chooseSource);
}

void PlaylistSourceCommands::addMenuItems(QMenu* menu) {
  auto add = [&](const char* name, const QString& caption, std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, std::move(command));
  };
  menu->addSeparator();
  add("AddPlaylistSourceAction", tr("Add Playlist Source..."), [this] { askAndAdd(); });
  add("RefreshPlaylistSourcesAction", tr("Refresh Playlist Sources"), [this] { refresh(); });
  add("PlaylistSourcesAction", tr("Playlist Sources..."), [this] { showSourcesDialog(); });
}

void PlaylistSourceCommands::askAndAdd() {
  // The dialog preselects the category currently shown.
  AddPlaylistSourceDialog dialog(shownCategory(window_.state().model.catalogue), &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  addSource(dialog.name(), dialog.location(), dialog.category());
}

bool PlaylistSourceCommands::addSource(const QString& name, const QString& location, int category) {
  AppState& state = window_.state();
  const QString dataDir = dataFolderOf(state);
  PlaylistSource source;
  source.name = name.trimmed();
  source.location = location.trimmed();
  if (const QUrl url(source.location); url.isLocalFile()) source.location = url.toLocalFile();
  // A category outside TV to Video is turned into TV.
  source.category = category >= kGroupTv && category <= kGroupVideo ? category : kGroupTv;
  QString refusal;
  if (source.name.isEmpty())
    refusal = tr("Please enter a name for the playlist source.");
  else if (source.location.isEmpty())
    refusal = tr("Please enter the playlist's address or choose its file.");
  else if (!source.isRemote() && !QFileInfo(source.location).isFile())
    refusal = tr("There is no playlist file %1.").arg(source.location);
  else if ((source.id = newPlaylistSourceId(state.playlistSources, dataDir)) == 0)
    refusal = tr("No more than %n playlist sources can be kept.", nullptr, kMaxPlaylistSources);
  if (!refusal.isEmpty()) {
    prompts().tell(PromptIcon::Error, refusal);
    return false;
  }
  state.playlistSources.list.push_back(source);
  // The new entry is removed again if the save fails, so memory matches the file.
  if (!saveList()) {
    state.playlistSources.list.pop_back();
    return false;
  }
  // The filter bar lists the new name before the refresh fills its channels.
  showSourceChoice();
  refresh({source.id});
  return true;
}

int PlaylistSourceCommands::refresh(const std::vector<int>& ids) {
  AppState& state = window_.state();
  std::vector<PlaylistSource> targets;
  for (const PlaylistSource& source : state.playlistSources.list)
    if (ids.empty() || std::find(ids.begin(), ids.end(), source.id) != ids.end()) targets.push_back(source);
  if (targets.empty()) return 0;

  // The work reads only its copies; the dialog is modal, so nothing changes the sources meanwhile.
  std::vector<Fetched> fetched(targets.size());
  const QString label = targets.size() == 1
                            ? tr("Refreshing %1...").arg(targets.front().name)
                            : tr("Refreshing %n playlist sources...", nullptr, static_cast<int>(targets.size()));
  const bool finished = runWithProgress(&window_, tr("Playlist Sources"), label, [&](WorkProgress& progress) {
    progress.total = static_cast<int64_t>(targets.size());
    for (size_t i = 0; i < targets.size() && !progress.cancelled(); ++i) {
      fetched[i] = fetchSource(targets[i], progress);
      progress.done = static_cast<int64_t>(i + 1);
    }
  });
  // When runWithProgress reports it did not finish, nothing is merged, not even sources already
  // fetched.
  if (!finished) return 0;

  const QString dataDir = dataFolderOf(state);
  CatalogueModel& model = state.model;
  QStringList failures;
  std::vector<std::pair<int, QString>> oneStream;  // source id, what the reader said
  int refreshed = 0;
  bool added = false;
  bool changed = false;
  for (size_t i = 0; i < targets.size(); ++i) {
    // Results go to the live entry, found by id; an entry no longer in the list is skipped.
    PlaylistSource* source = state.playlistSources.find(targets[i].id);
    if (!source) continue;
    Fetched& result = fetched[i];
    if (result.error.isEmpty()) {
      // The channel numbers are read, updated by the merge and written back with the copy.
      SourceIdMap numbers = readSourceIdMap(dataDir, source->id);
      const SourceMergeCounts counts = mergeSourceChannels(model, *source, result.playlist.entries, numbers);
      added |= counts.added > 0;
      // This is set once a merge has run, even if writing its copy then fails.
      changed = true;
      // The copy and its numbers first: the list then says the refresh is done.
      if (writeSourceRefresh(dataDir, source->id, result.bytes, numbers, &result.error)) {
        source->refreshed = QDateTime::currentDateTimeUtc();
        source->lastError.clear();
        source->guideUrl = result.playlist.guideUrl;
        ++refreshed;
        // Renumbering is reported together with the failures, although the refresh itself
        // succeeded.
        if (counts.renumbered)
          failures << tr("\"%1\" had used up its channel numbers: its channels were numbered anew, "
                         "and their favourite marks are gone.")
                          .arg(source->name);
        continue;
      }
    }
    // A new address that is one stream's own (HLS) list is offered as one channel instead.
    if (result.playlist.kind != PlaylistKind::Channels && source->isRemote() && !source->refreshed.isValid()) {
      oneStream.push_back({source->id, result.error});
      continue;
    }
    source->lastError = result.error;
    failures << (source->refreshed.isValid() ? tr("Could not refresh \"%1\": %2. Its last good list is kept.")
                                             : tr("Could not refresh \"%1\": %2."))
                    .arg(source->name, reasonText(result.error));
  }
  // Saved regardless of outcome, so refresh times and errors reach the file; saveList reports its
  // own failure.
  saveList();
  if (changed) channelsChanged(added);
  if (dialog_) dialog_->showSources(state.playlistSources, channelCounts());
  if (!failures.isEmpty()) prompts().tell(PromptIcon::Error, failures.join(QStringLiteral("\n")));
  // The offers come after the failure box, one question per source.
  for (const auto& [id, reason] : oneStream) offerAsOneChannel(id, reason);
  return refreshed;
}

void PlaylistSourceCommands::refreshStale() {
  const AppState& state = window_.state();
  // Nothing is refreshed once the program has been asked to end.
  if (programEndRequested()) return;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  std::vector<int> stale;
  for (const PlaylistSource& source : state.playlistSources.list)
    if (isSourceStale(source, state.playlistSources.maxAgeHours, now)) stale.push_back(source.id);
  if (!stale.empty()) refresh(stale);
}

bool PlaylistSourceCommands::removeSource(int id) {
  AppState& state = window_.state();
  PlaylistSources& sources = state.playlistSources;
  const PlaylistSource* source = sources.find(id);
  if (!source) return false;
  // Declining leaves everything as it was.
  if (!prompts().ask(PromptIcon::Question, tr("Remove the playlist source \"%1\" and its channels?").arg(source->name)))
    return false;
  return dropSource(id);
}

bool PlaylistSourceCommands::dropSource(int id) {
  AppState& state = window_.state();
  PlaylistSources& sources = state.playlistSources;
  // A full copy is kept so a failed save restores the list exactly.
  const PlaylistSources before = sources;
  std::erase_if(sources.list, [id](const PlaylistSource& s) { return s.id == id; });
  // The list first: files left by a kill are skipped when ids are handed out.
  if (!saveList()) {
    sources = before;
    return false;
  }
  QString error;
  // A failure to remove files is reported but does not stop the removal, because the saved list no
  // longer has the source.
  if (!removePlaylistSourceFiles(dataFolderOf(state), id, &error)) prompts().tell(PromptIcon::Error, error);
  removeSourceChannels(state.model, id);
  // A filter set to the removed source falls back to all sources.
  if (state.model.catalogue.filter.source == id) state.model.catalogue.filter.source = kAllSources;
  channelsChanged(false);
  if (dialog_) dialog_->showSources(sources, channelCounts());
  return true;
}

bool PlaylistSourceCommands::setMaxAge(int hours) {
  PlaylistSources& sources = window_.state().playlistSources;
  const int before = sources.maxAgeHours;
  // Negative hours are stored as 0, so -5 becomes 0.
  sources.maxAgeHours = std::max(0, hours);
  if (saveList()) return true;
  sources.maxAgeHours = before;
  return false;
}

void PlaylistSourceCommands::showSourceChoice() {
  const AppState& state = window_.state();
  const int32_t chosen = state.model.catalogue.filter.source;
  QStringList names;
  // The filter bar indexes are 0 for all, 1 for catalogue, 2 for user and 3 upward for sources in
  // list order, so the second source is 4. A chosen source that is not in the list leaves 0.
  int current = chosen == kCatalogueSource ? 1 : chosen == kUserSource ? 2 : 0;
  for (const PlaylistSource& source : state.playlistSources.list) {
    if (source.id == chosen) current = 3 + static_cast<int>(names.size());
    names << source.name;
  }
  filterBar_.setSources(names, current);
}

void PlaylistSourceCommands::chooseSource() {
  AppState& state = window_.state();
  const int index = filterBar_.sourceIndex();
  const auto& list = state.playlistSources.list;
  int32_t source = kAllSources;
  if (index == 1) source = kCatalogueSource;
  if (index == 2) source = kUserSource;
  // An index past the list falls back to all sources.
  if (index >= 3 && static_cast<size_t>(index - 3) < list.size()) source = list[static_cast<size_t>(index - 3)].id;
  state.model.catalogue.filter.source = source;
  window_.refreshChannelList();
}

void PlaylistSourceCommands::showSourcesDialog() {
  PlaylistSourcesDialog dialog(&window_);
  // dialog_ points at this stack dialog only while exec runs, which lets refreshes and removals
  // started from it refill it.
  dialog_ = &dialog;
  connect(&dialog, &PlaylistSourcesDialog::refreshRequested, this, [this](int id) {
    // An id of 0 from the dialog asks for every source.
    if (id == 0)
      refresh();
    else
      refresh({id});
  });
  connect(&dialog, &PlaylistSourcesDialog::removeRequested, this, &PlaylistSourceCommands::removeSource);
  connect(&dialog, &PlaylistSourcesDialog::maxAgeChosen, this, &PlaylistSourceCommands::setMaxAge);
  dialog.showSources(window_.state().playlistSources, channelCounts());
  dialog.exec();
  dialog_ = nullptr;
}

void PlaylistSourceCommands::channelsChanged(bool added) {
  AppState& state = window_.state();
  if (added) {
    // As an import does: the last sort again (sortChannels inverts the direction itself).
    state.sort.descending = !state.sort.descending;
    // Passing size() - 1 follows the same call the import makes after adding.
    sortChannels(state.model.catalogue, static_cast<int32_t>(state.model.catalogue.channels.size()) - 1,
                 static_cast<uint32_t>(state.sort.column), state.sort);
  }
  window_.refreshChannelList();
  // Favourites of channels gone upstream go from the file too.
  window_.sequences().saveFavorites();
}

bool PlaylistSourceCommands::saveList() {
  QString error;
  if (writePlaylistSources(window_.state().playlistSources, dataFolderOf(window_.state()), &error)) return true;
  prompts().tell(PromptIcon::Error, error);
  return false;
}

std::vector<int> PlaylistSourceCommands::channelCounts() const {
  const PlaylistSources& sources = window_.state().playlistSources;
  // Indexed by source id from 0 to kMaxPlaylistSources; channels whose id decodes above that are
  // not counted.
  std::vector<int> bySource(kMaxPlaylistSources + 1, 0);
  for (const Channel& channel : window_.state().model.catalogue.channels)
    if (const int source = playlistSourceOf(channel.id);
        channel.userDefined == kPlaylistChannel && source <= kMaxPlaylistSources)
      ++bySource[static_cast<size_t>(source)];
  std::vector<int> counts;
  // The counts run parallel to sources.list, one per source in its order.
  for (const PlaylistSource& source : sources.list) counts.push_back(bySource[static_cast<size_t>(source.id)]);
  return counts;
}

void PlaylistSourceCommands::offerAsOneChannel(int id, const QString& reason) {
  AppState& state = window_.state();
  const PlaylistSource* found = state.playlistSources.find(id);
  if (!found) return;
  // Copied, because dropSource erases the entry that found points into.
  const PlaylistSource source = *found;
  const bool yes =
      prompts().ask(PromptIcon::Question, tr("%1\nAdd \"%2\" as one channel instead?").arg(reason, source.name));
  // Either way it is no playlist source.
  if (!dropSource(id) || !yes) return;
  Channel fields;
  fields.category = source.category;
  // The name is encoded and cut to at most kMaxNameBytes.
  fields.name = cutBounded(encodeText(source.name), kMaxNameBytes);
  fields.url = encodeText(source.location);
  fields.playerType = kTypeMediaPlayer;
  appendUserChannel(state.model.catalogue, fields);
  channelsChanged(true);
  // The new user channel is written out at once.
  window_.sequences().saveUserChannels();
}
