#pragma once

// The channel menu's playlist commands: "Import Playlist..." adds a playlist file's entries as
// user channels of a chosen category; "Export List..." and "Export Favorites..." write the
// visible list or the favourites as an .m3u file.

#include <QString>

class MainWindow;
class QMenu;

// Appends the three commands to menu; each asks for its file (and the import for the category).
void addPlaylistMenuItems(QMenu* menu, MainWindow& window);

// The work behind the commands once the file is chosen; messages go through prompts().
// Imports path as user channels of category, saves them and refreshes the list.
void importPlaylistFile(MainWindow& window, const QString& path, int category);
// Writes the visible list (favorites false) or every favourite channel to path; false on failure.
bool exportPlaylistFile(MainWindow& window, const QString& path, bool favorites);
