#pragma once

// favorites.dat and userdef.dat: the user's own data beside the downloaded catalogue.
// 8-bit text, one record per line, CR LF after every line; replaced atomically on save.

#include "catalogue/model.h"

#include <QString>
#include <optional>

inline constexpr char kCatalogueFileName[] = "channels.dat";
inline constexpr char kFavoritesFileName[] = "favorites.dat";
inline constexpr char kUserDefFileName[] = "userdef.dat";

// Messages shown when a user file cannot be read.
inline const QString kRestartMessage = QStringLiteral("Please, restart application");
inline const QString kUserDefErrorPrefix = QStringLiteral("Error reading userdef.dat ");

// Fills favoriteIds. On an unreadable or malformed file the file is deleted and false returned.
bool LoadFavorites(CatalogueModel& model, const QString& dataDir);
bool LoadFavoritesFile(CatalogueModel& model, const QString& path);

// Sets info.channels to the user channels and raises highestUserId. On failure returns the system
// error code at that moment (0 for a malformed line) and leaves the model's channels empty.
std::optional<int> LoadUserChannels(CatalogueModel& model, const QString& dataDir);
std::optional<int> LoadUserChannelsFile(CatalogueModel& model, const QString& path);

// Write the files from the channel array, creating dataDir when missing. On failure
// the old file stays whole and errorText says why.
bool SaveFavorites(const CatalogueModel& model, const QString& dataDir, QString* errorText);
bool SaveUserChannels(const CatalogueModel& model, const QString& dataDir, QString* errorText);

// One userdef.dat line (without its line end) and its reverse, shared with the tools.
QByteArray UserChannelLine(const Channel& item);
bool ParseUserChannelLine(QByteArrayView line, const CatalogueModel& model, Channel& item);

// Reads a whole user file, honouring a UTF-8 or UTF-16 byte-order mark; 8-bit result.
std::optional<QByteArray> ReadUserFile(const QString& path);
