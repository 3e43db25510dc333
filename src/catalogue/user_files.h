#pragma once

// favorites.dat and userdef.dat: the user's own data beside the downloaded catalogue.
// 8-bit text, one record per line, CR LF after every line; replaced atomically on save.

#include "catalogue/model.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

inline constexpr char kCatalogueFileName[] = "channels.dat";
inline constexpr char kFavoritesFileName[] = "favorites.dat";
inline constexpr char kUserDefFileName[] = "userdef.dat";

// Where channels.dat lies in a data folder.
QString cataloguePathIn(const QString& dataFolder);

// Messages shown when a user file cannot be read.
inline QString restartMessage() { return QCoreApplication::translate("UserFiles", "Please, restart application"); }

// Fills favoriteIds from dataDir's favorites.dat. An unreadable or malformed file is moved aside
// to "favorites.dat.damaged" (".damaged.2", ... when taken; movedTo gets the name) and false
// returned.
bool loadFavorites(CatalogueModel& model, const QString& dataDir, QString* movedTo = nullptr);
// The same for any file, which is never changed (the tools read users' files with it).
bool loadFavoritesFile(CatalogueModel& model, const QString& path);

// Sets info.channels to the user channels, storedUserIds to their ids and raises highestUserId. On failure returns the
// system error code (0 for a malformed line), leaves the model's channels empty and sets message to "Error reading
// userdef.dat <code>: <reason in words>".
std::optional<int> loadUserChannels(CatalogueModel& model, const QString& dataDir, QString* message = nullptr);
std::optional<int> loadUserChannelsFile(CatalogueModel& model, const QString& path, QString* message = nullptr);

// Write the files from the channel array, creating dataDir when missing. On failure
// the old file stays whole and errorText says why. favorites.dat holds the favourites of the
// channels in memory, in the array's order, then the ids read at start-up whose channel is not
// in memory and that are not the id of a user channel read from userdef.dat (deleted since), in
// the order they were read.
bool writeFavorites(const CatalogueModel& model, const QString& dataDir, QString* errorText);
// userdef.dat, and before it userattr.dat (catalogue/channel_attribute_file.h) with the
// attributes of the user channels.
bool writeUserChannels(const CatalogueModel& model, const QString& dataDir, QString* errorText);

// Reads userattr.dat at path into model.attributes for the user channels read (loadUserChannels
// calls it). A file that cannot be read is moved aside ("userattr.dat.damaged"), so no save
// replaces it, and the channels go on without attributes.
void readUserAttributes(CatalogueModel& model, const QString& path);
// Shows the kept group title as the genre of user and playlist channels whose group is not a
// catalogue genre (userdef.dat stores only the genre id); after the catalogue's genres are loaded.
void showKeptGroups(CatalogueModel& model);

// One userdef.dat line (without its line end) and its reverse, shared with the tools.
QByteArray userChannelLine(const Channel& item);
bool parseUserChannelLine(QByteArrayView line, const CatalogueModel& model, Channel& item);

// Reads a whole user file, honouring a UTF-8 or UTF-16 byte-order mark; 8-bit result. On failure
// errorCode gets the system's error code.
std::optional<QByteArray> readUserFile(const QString& path, int* errorCode = nullptr);
