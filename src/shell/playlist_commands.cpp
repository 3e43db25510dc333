/*
 * Runs the channel menu's playlist import and export. The menu items open file dialogs in helpers,
 * which pass the chosen path on to importPlaylistFile or exportPlaylistFile. Import reads and
 * prepares the entries on a worker under a modal progress dialog, working from a snapshot of the
 * catalogue. It then applies them on the window's thread, sorts again, refreshes the list and
 * writes the user channels. Export collects catalogue positions from the favourites, or from the
 * list's rows in display order, and writes them atomically as M3U.
 */
#include "shell/playlist_commands.h"

#include "browse/app_state.h"
#include "browse/channel_table_model.h"
#include "browse/sort/channel_sort.h"
#include "catalogue/atomic_file.h"
#include "catalogue/playlist_file.h"
#include "catalogue/user_files.h"
#include "editor/playlist_exchange.h"
#include "shell/main_window.h"
#include "ui/background_work.h"
#include "ui/prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QStringList>
#include <functional>

namespace {

QString playlistFilter() { return QCoreApplication::translate("PlaylistCommands", "Playlists (*.m3u *.m3u8 *.pls)"); }

// The category the import offers first: the one shown, TV for Favorites.
int shownCategory(const MainWindow& window) {
  // Any filter other than Radio or Video, not only Favorites, falls back to TV.
  const uint16_t shown = window.state().model.catalogue.filter.category;
  return shown == kGroupRadio || shown == kGroupVideo ? static_cast<int>(shown) : static_cast<int>(kGroupTv);
}

void chooseAndImport(MainWindow& window) {
  const QString path = QFileDialog::getOpenFileName(
      &window, QCoreApplication::translate("PlaylistCommands", "Import Playlist"), QString(), playlistFilter());
  if (path.isEmpty()) return;
  const QStringList categories{QCoreApplication::translate("PlaylistCommands", "TV"),
                               QCoreApplication::translate("PlaylistCommands", "Radio"),
                               QCoreApplication::translate("PlaylistCommands", "Video")};
  bool chosen = false;
  const QString category =
      QInputDialog::getItem(&window, QCoreApplication::translate("PlaylistCommands", "Import Playlist"),
                            QCoreApplication::translate("PlaylistCommands", "Add the channels to:"), categories,
                            shownCategory(window) - kGroupTv, false, &chosen);
  // Cancelling the category question imports nothing.
  if (!chosen) return;
  // The list cannot be edited, so indexOf always finds the chosen caption.
  importPlaylistFile(window, path, kGroupTv + static_cast<int>(categories.indexOf(category)));
}

void chooseAndExport(MainWindow& window, bool favorites) {
  const QString caption = favorites ? QCoreApplication::translate("PlaylistCommands", "Export Favorites")
                                    : QCoreApplication::translate("PlaylistCommands", "Export List");
  QString path = QFileDialog::getSaveFileName(&window, caption, QString(),
                                              QCoreApplication::translate("PlaylistCommands", "Playlists (*.m3u)"));
  if (path.isEmpty()) return;
  // A name without a suffix gets ".m3u", while "list.txt" is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".m3u");
  exportPlaylistFile(window, path, favorites);
}

}  // namespace

void addPlaylistMenuItems(QMenu* menu, MainWindow& window) {
  menu->addSeparator();
  // Each action is connected with the window as context, so its command is dropped along with the
  // window.
  auto add = [&](const char* name, const QString& caption, std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, &window, std::move(command));
  };
  add("ImportPlaylistAction", QCoreApplication::translate("PlaylistCommands", "Import Playlist..."),
      [&window] { chooseAndImport(window); });
  add("ExportListAction", QCoreApplication::translate("PlaylistCommands", "Export List..."),
      [&window] { chooseAndExport(window, false); });
  add("ExportFavoritesAction", QCoreApplication::translate("PlaylistCommands", "Export Favorites..."),
      [&window] { chooseAndExport(window, true); });
}

void importPlaylistFile(MainWindow& window, const QString& path, int category) {
  CatalogueModel& model = window.state().model;
  // Reading, parsing and the duplicate search run off the window's thread; the snapshot is
  // taken here, and the dialog is modal, so the catalogue does not change meanwhile.
  const ImportSnapshot snapshot = importSnapshotOf(model.catalogue);
  PlaylistReadResult read;
  PreparedImport prepared;
  const bool finished = runWithProgress(
      &window, QCoreApplication::translate("PlaylistCommands", "Import Playlist"),
      QCoreApplication::translate("PlaylistCommands", "Importing %1...").arg(QFileInfo(path).fileName()),
      [&](WorkProgress& progress) {
        read = readPlaylistFile(path);
        // A read error or a cancel stops here, before any preparing; the progress total is then
        // the entry count.
        if (!read.error.isEmpty() || progress.cancelled()) return;
        progress.total = static_cast<int64_t>(read.entries.size());
        // The cancel flag is passed so that prepareImport can stop partway, and done reports its
        // count.
        prepared = prepareImport(snapshot, read.entries, category, read.skipped, &progress.cancel,
                                 [&progress](int done) { progress.done = done; });
      });
  if (!finished) return;  // cancelled: nothing was added
  if (!read.error.isEmpty()) {
    prompts().tell(PromptIcon::Error, QCoreApplication::translate("PlaylistCommands", "Cannot import %1. %2")
                                          .arg(QFileInfo(path).fileName(), read.error));
    return;
  }
  // Applying happens here, on the window's thread, and only after the worker has finished.
  const PlaylistImportResult result = applyImport(model, std::move(prepared));
  if (result.added > 0) {
    // As the add dialog does: the last sort again (sortChannels inverts the direction itself).
    SortState& sort = window.state().sort;
    sort.descending = !sort.descending;
    // The last channel's index is passed; added > 0 guarantees at least one channel, so it is
    // never -1.
    sortChannels(model.catalogue, static_cast<int32_t>(model.catalogue.channels.size()) - 1,
                 static_cast<uint32_t>(sort.column), sort);
    window.refreshChannelList();
    QString error;
    // If saving fails, the summary and the error are shown together as one error instead of the
    // information box, and the added channels remain in memory.
    if (!writeUserChannels(model, dataFolderOf(window.state()), &error)) {
      prompts().tell(PromptIcon::Error, result.summary + QStringLiteral("\n") + error);
      return;
    }
  }
  // The summary is shown even when nothing was added.
  prompts().tell(PromptIcon::Information, result.summary);
}

bool exportPlaylistFile(MainWindow& window, const QString& path, bool favorites) {
  const CatalogueModel& model = window.state().model;
  const Catalogue& catalogue = model.catalogue;
  std::vector<int32_t> positions;
  if (favorites) {
    positions = favoritePositions(catalogue);
  } else {
    const ChannelTableModel* list = window.channelList().model;
    // Row order is the display order, so the export follows the current filter and sort.
    for (int row = 0; row < list->rows(); ++row) positions.push_back(list->position(row));
  }
  const QByteArray bytes = writeM3u(playlistEntriesOf(model, positions));
  QString error;
  // On failure the error box is shown here, so callers only see false.
  if (!writeFileAtomically(path, bytes, &error)) {
    prompts().tell(PromptIcon::Error, error);  // "Cannot write <path>: <reason>"
    return false;
  }
  return true;
}
