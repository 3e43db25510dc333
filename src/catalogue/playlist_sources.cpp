/*
 * Keeps the subscribed playlist sources on disk and turns each one's playlist into catalogue
 * channels. readPlaylistSources and writePlaylistSources load and save the JSON list, and a list
 * that cannot be read is moved aside. readSourceIdMap and writeSourceIdMap keep each source's
 * key-to-number map in a "<id>.ids" text file. mergeSourceChannels uses that map to give each
 * playable entry a stable channel id, updates or appends the matching channels, and erases those
 * no longer listed together with their attributes and favourites. At start,
 * loadPlaylistSourceChannels runs the merge for every source from its saved "<id>.m3u" copy.
 */
#include "catalogue/playlist_sources.h"

#include "catalogue/atomic_file.h"
#include "catalogue/stream_address.h"
#include "catalogue/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <cstdio>
#include <unordered_set>

namespace {

// Every name is joined under the "playlists" folder of dataDir, so the list, the copies and the
// maps all sit side by side.
QString pathIn(const QString& dataDir, const QString& name) {
  return playlistSourcesFolderIn(dataDir) + QLatin1Char('/') + name;
}

// Source 7's map, for example, is "<dataDir>/playlists/7.ids".
QString idMapPath(const QString& dataDir, int sourceId) {
  return pathIn(dataDir, QStringLiteral("%1.ids").arg(sourceId));
}

// The folder is made before the write so that a first save into a fresh data folder has somewhere
// to go; when mkpath fails nothing is written, and errorText, if given, names the folder.
bool writeInFolder(const QString& dataDir, const QString& path, QByteArrayView bytes, QString* errorText) {
  if (!QDir().mkpath(playlistSourcesFolderIn(dataDir))) {
    if (errorText)
      *errorText =
          QCoreApplication::translate("PlaylistSources", "Cannot create %1").arg(playlistSourcesFolderIn(dataDir));
    return false;
  }
  return writeFileAtomically(path, bytes, errorText);
}

// The first free name of "<path>.damaged", "<path>.damaged.2", ... beside the file.
QString damagedName(const QString& path) {
  QString name = path + QStringLiteral(".damaged");
  // A symlink counts as taken even when its target is gone, because QFileInfo::exists follows
  // links and would report a dangling one as free.
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = path + QStringLiteral(".damaged.%1").arg(n);
  return name;
}

// Any flaw rejects the whole file: bad JSON, a root that is not an object, a negative maxAgeHours,
// or a source that fails the checks below. Missing fields take defaults: maxAgeHours 24, category
// kGroupTv and id 0, which then fails the id range.
std::optional<PlaylistSources> parseSources(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  PlaylistSources sources;
  sources.maxAgeHours = root.value(QLatin1String("maxAgeHours")).toInt(kDefaultSourceMaxAgeHours);
  if (sources.maxAgeHours < 0) return std::nullopt;
  // insert(...).second is false for an id seen before, so two sources both with id 3 reject the
  // file; the insert runs only once the id is in range.
  std::unordered_set<int> ids;
  for (const QJsonValue& value : root.value(QLatin1String("sources")).toArray()) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject item = value.toObject();
    PlaylistSource source;
    source.id = item.value(QLatin1String("id")).toInt();
    source.name = item.value(QLatin1String("name")).toString();
    source.location = item.value(QLatin1String("location")).toString();
    source.category = item.value(QLatin1String("category")).toInt(kGroupTv);
    const QString refreshed = item.value(QLatin1String("refreshed")).toString();
    if (!refreshed.isEmpty()) source.refreshed = QDateTime::fromString(refreshed, Qt::ISODate).toUTC();
    source.lastError = item.value(QLatin1String("lastError")).toString();
    source.guideUrl = item.value(QLatin1String("guideUrl")).toString();
    const bool valid = source.id >= 1 && source.id <= kMaxPlaylistSources && ids.insert(source.id).second &&
                       !source.location.isEmpty() && source.category >= kGroupTv && source.category <= kGroupVideo;
    if (!valid) return std::nullopt;
    sources.list.push_back(std::move(source));
  }
  return sources;
}

bool isHttpAddress(const QString& location) {
  return location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// The compared form of an address: ASCII letters without case, surrounding blanks ignored.
QByteArray addressKey(const QByteArray& url) { return asciiUpper(QString::fromUtf8(url).trimmed()).toUtf8(); }

}  // namespace

bool PlaylistSource::isRemote() const { return isHttpAddress(location); }

// A linear scan in list order: the first source with the id wins, and nullptr means no source has
// it.
const PlaylistSource* PlaylistSources::find(int id) const {
  for (const PlaylistSource& source : list)
    if (source.id == id) return &source;
  return nullptr;
}

PlaylistSource* PlaylistSources::find(int id) {
  // The non-const overload reuses the const search and casts the result back, which is allowed
  // because this object itself is non-const.
  return const_cast<PlaylistSource*>(static_cast<const PlaylistSources*>(this)->find(id));
}

QString playlistSourcesFolderIn(const QString& dataDir) {
  return dataDir + QLatin1Char('/') + QLatin1String(kPlaylistSourcesFolder);
}

// Source 7's last good copy is "<dataDir>/playlists/7.m3u"; newPlaylistSourceId also looks for
// this file.
QString lastGoodCopyPath(const QString& dataDir, int sourceId) {
  return pathIn(dataDir, QStringLiteral("%1.m3u").arg(sourceId));
}

// A missing file gives an empty list and no problem. A file that exists but cannot be opened
// leaves parsed empty, so it is moved aside like a damaged one. At most kMaxPlaylistBytes bytes
// are read.
PlaylistSourcesRead readPlaylistSources(const QString& dataDir) {
  PlaylistSourcesRead read;
  const QString path = pathIn(dataDir, QString::fromLatin1(kPlaylistSourcesFileName));
  QFile file(path);
  if (!file.exists()) return read;
  std::optional<PlaylistSources> parsed;
  if (file.open(QIODevice::ReadOnly)) parsed = parseSources(file.read(kMaxPlaylistBytes));
  file.close();
  if (parsed) {
    read.sources = std::move(*parsed);
    return read;
  }
  // Kept for the user to look at; the program goes on without sources rather than writing an
  // empty list over it.
  const QString aside = damagedName(path);
  // When the rename fails, the file stays where it is and only the problem text, naming the
  // original path, is set; movedTo stays empty.
  if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0) {
    read.movedTo = aside;
    read.problem = QCoreApplication::translate("PlaylistSources",
                                               "The list of playlist sources could not be read. It was kept as %1.")
                       .arg(aside);
  } else {
    read.problem =
        QCoreApplication::translate("PlaylistSources", "The list of playlist sources could not be read (%1).")
            .arg(path);
  }
  return read;
}

// Each source is written with all its fields. refreshed is left out while invalid, and
// parseSources reads an absent value back as no refresh. Indented JSON keeps the file readable by
// hand.
bool writePlaylistSources(const PlaylistSources& sources, const QString& dataDir, QString* errorText) {
  QJsonArray list;
  for (const PlaylistSource& source : sources.list) {
    QJsonObject item{{"id", source.id},
                     {"name", source.name},
                     {"location", source.location},
                     {"category", source.category},
                     {"lastError", source.lastError},
                     {"guideUrl", source.guideUrl}};
    if (source.refreshed.isValid()) item["refreshed"] = source.refreshed.toUTC().toString(Qt::ISODate);
    list.append(item);
  }
  const QJsonObject root{{"maxAgeHours", sources.maxAgeHours}, {"sources", list}};
  return writeInFolder(dataDir, pathIn(dataDir, QString::fromLatin1(kPlaylistSourcesFileName)),
                       QJsonDocument(root).toJson(QJsonDocument::Indented), errorText);
}

// Lines other than "next <n>" and "<number> <key>" are skipped rather than fatal, so a damaged map
// only costs new numbers. A key is everything after the first space.
SourceIdMap readSourceIdMap(const QString& dataDir, int sourceId) {
  SourceIdMap ids;
  QFile file(idMapPath(dataDir, sourceId));
  if (!file.open(QIODevice::ReadOnly)) return ids;
  const QByteArray bytes = file.readAll();
  int32_t highest = 0;
  for (const QByteArray& line : bytes.split('\n')) {
    // "next <n>" once, then "<number> <key>" per channel.
    const qsizetype space = line.indexOf(' ');
    // space <= 0 drops empty lines, lines without a space and lines that begin with a space.
    if (space <= 0) continue;
    bool ok = false;
    if (line.first(space) == QByteArrayView("next")) {
      const int32_t next = line.sliced(space + 1).toInt(&ok);
      // If "next" appears more than once, the largest valid value is kept.
      if (ok && next > 0 && next <= kPlaylistIdsPerSource) ids.nextNumber = std::max(ids.nextNumber, next);
      continue;
    }
    const int32_t number = line.first(space).toInt(&ok);
    if (!ok || number <= 0 || number >= kPlaylistIdsPerSource) continue;
    ids.numbers[line.sliced(space + 1)] = number;
    highest = std::max(highest, number);
  }
  // nextNumber is raised past every number read. For example, a map holding numbers 4 and 9 with
  // "next 5" ends with nextNumber 10, so 9 is never handed out twice.
  ids.nextNumber = std::max(ids.nextNumber, highest + 1);
  return ids;
}

bool writeSourceIdMap(const SourceIdMap& ids, const QString& dataDir, int sourceId, QString* errorText) {
  // The "next" line comes first, then one line per key in the map's own unordered order;
  // readSourceIdMap does not depend on that order.
  QByteArray bytes = "next " + QByteArray::number(ids.nextNumber) + '\n';
  for (const auto& [key, number] : ids.numbers) bytes += QByteArray::number(number) + ' ' + key + '\n';
  return writeInFolder(dataDir, idMapPath(dataDir, sourceId), bytes, errorText);
}

// Ids are tried from 1 upward. Example: with sources 1 and 3 listed and 2.m3u still on disk, the
// result is 4.
int newPlaylistSourceId(const PlaylistSources& sources, const QString& dataDir) {
  for (int id = 1; id <= kMaxPlaylistSources; ++id) {
    // Files left by a list that was moved aside stay the user's until they remove them.
    if (sources.find(id) || QFileInfo::exists(lastGoodCopyPath(dataDir, id))) continue;
    return id;
  }
  return 0;
}

// Stale when never refreshed, when at least maxAgeHours have passed (24 hours is 86400 seconds,
// computed in 64 bits), or when refreshed lies after nowUtc. With maxAgeHours 0, a refreshed
// source is always stale.
bool isSourceStale(const PlaylistSource& source, int maxAgeHours, const QDateTime& nowUtc) {
  if (!source.refreshed.isValid()) return true;
  return source.refreshed.secsTo(nowUtc) >= qint64{maxAgeHours} * 3600 || source.refreshed > nowUtc;
}

PlaylistReadResult readSourcePlaylist(QByteArrayView bytes) {
  // An HLS list comes back with the reader's message that says what it is.
  PlaylistReadResult read = parsePlaylist(bytes);
  // A well-formed playlist with no entries is refused too, so callers get an error instead of an
  // empty entry list.
  if (read.error.isEmpty() && read.entries.empty())
    read.error = QCoreApplication::translate("PlaylistSources", "The playlist holds no channels.");
  // Entries are cleared whenever an error is set, so an error always means no entries.
  if (!read.error.isEmpty()) read.entries.clear();
  return read;
}

// error must not be null: every failure path writes to it and returns an empty array.
QByteArray readSourceFile(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error =
        QCoreApplication::translate("PlaylistSources", "The playlist could not be read: %1").arg(file.errorString());
    return {};
  }
  // Special files report no size; reading one byte past the cap tells them apart.
  QByteArray bytes = file.read(kMaxPlaylistBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    *error =
        QCoreApplication::translate("PlaylistSources", "The playlist could not be read: %1").arg(file.errorString());
    return {};
  }
  // A file of exactly kMaxPlaylistBytes is kept; one byte more and the read returns
  // kMaxPlaylistBytes + 1 bytes, so the file is refused. The message gives the cap in whole MiB.
  if (bytes.size() > kMaxPlaylistBytes) {
    *error = QCoreApplication::translate("PlaylistSources", "The playlist is too large (at most %1 MiB).")
                 .arg(kMaxPlaylistBytes / (1024 * 1024));
    return {};
  }
  return bytes;
}


SourceMergeCounts mergeSourceChannels(CatalogueModel& model, const PlaylistSource& source,
                                      const std::vector<PlaylistEntry>& entries, SourceIdMap& ids) {
  SourceMergeCounts counts;
  Catalogue& catalogue = model.catalogue;
  const int sourceId = source.id;
  // Only channels marked kPlaylistChannel whose id falls in this source's range count as the
  // source's own.
  auto ofSource = [sourceId](const Channel& c) {
    return c.userDefined == kPlaylistChannel && playlistSourceOf(c.id) == sourceId;
  };

  // Each playable entry's key: its address, "#2", "#3", ... when the address came before.
  struct Keyed {
    const PlaylistEntry* entry;
    // url is the trimmed address re-encoded as UTF-8; key is its compared form with any repeat
    // suffix.
    QByteArray url;
    QByteArray key;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  std::unordered_map<QByteArray, int> seen;
  int unnumbered = 0;
  for (const PlaylistEntry& entry : entries) {
    const QString url = QString::fromUtf8(entry.url).trimmed();
    // An entry without a network stream address, such as a local file path, is counted as skipped
    // and gets no number.
    if (!isNetworkStreamAddress(url)) {
      ++counts.skipped;
      continue;
    }
    QByteArray key = addressKey(entry.url);
    const int occurrence = ++seen[key];
    if (occurrence > 1) key += '#' + QByteArray::number(occurrence);
    // unnumbered is how many new numbers this merge will hand out; the check below needs it before
    // any number is given.
    if (!ids.numbers.contains(key)) ++unnumbered;
    keyed.push_back({&entry, encodeText(url), std::move(key)});
  }
  // With nextNumber 999990 and 20 new keys, the sum 1000010 exceeds kPlaylistIdsPerSource, so the
  // source's channels go and numbering restarts at 1. The 64-bit sum keeps the test from
  // overflowing.
  if (static_cast<int64_t>(ids.nextNumber) + unnumbered > kPlaylistIdsPerSource) {
    // Out of numbers: the source starts again from 1, and its channels' ids (and favourites) go.
    removeSourceChannels(model, sourceId);
    ids = SourceIdMap{};
    counts.renumbered = true;
  }

  // Built after any renumbering removal, so the stored indexes match the channel array as it is
  // now.
  std::unordered_map<int32_t, size_t> existing;
  for (size_t i = 0; i < catalogue.channels.size(); ++i)
    if (ofSource(catalogue.channels[i])) existing.emplace(catalogue.channels[i].id, i);
  // model.favoriteIds may hold ids whose channels are not loaded yet; a new channel with such an
  // id takes its mark back.
  const std::unordered_set<int32_t> favourites(model.favoriteIds.begin(), model.favoriteIds.end());

  // numbers becomes the new map and holds only keys present now, so the numbers of entries that
  // are gone are dropped while nextNumber is not lowered.
  std::unordered_map<QByteArray, int32_t> numbers;
  numbers.reserve(keyed.size());
  std::unordered_set<int32_t> present;
  present.reserve(keyed.size());
  for (Keyed& item : keyed) {
    const auto known = ids.numbers.find(item.key);
    // A known key keeps its number. A new key takes nextNumber and advances it: with next 10, new
    // keys get 10, 11 and so on.
    const int32_t number = known != ids.numbers.end() ? known->second : ids.nextNumber++;
    numbers.emplace(std::move(item.key), number);
    const int32_t id = playlistChannelId(sourceId, number);
    present.insert(id);

    const PlaylistEntry& entry = *item.entry;
    Channel fields;
    fields.id = id;
    fields.category = source.category;
    fields.playerType = kTypeMediaPlayer;
    fields.userDefined = kPlaylistChannel;
    // The name is trimmed, re-encoded as UTF-8 and cut to kMaxNameBytes without splitting a
    // character.
    fields.name = cutBounded(encodeText(entry.name.trimmed()), kMaxNameBytes);
    fields.url = item.url;
    // As an import: a group naming a catalogue genre sets it, any other is shown as genre text.
    fields.genreId = entry.group.isEmpty() ? 0 : genreIdByName(catalogue, entry.group);
    fields.genre = fields.genreId != 0 ? nameById(fields.genreId, catalogue.genres)
                                       : cutBounded(encodeText(entry.group), kMaxNameBytes);
    ChannelAttributes attributes = entry.attributes;
    // When the entry's attributes carry no groupTitle, the entry's group fills it.
    if (attributes.groupTitle.isEmpty()) attributes.groupTitle = entry.group;
    // An empty attribute set erases any earlier one for this id, so a refresh that drops
    // attributes leaves none behind.
    if (attributes.isEmpty())
      model.attributes.erase(id);
    else
      model.attributes[id] = std::move(attributes);

    // An update in place keeps the old channel's favorited and status and replaces every other
    // field with the playlist's.
    if (const auto at = existing.find(id); at != existing.end()) {
      Channel& channel = catalogue.channels[at->second];
      fields.favorited = channel.favorited;
      fields.status = channel.status;
      channel = std::move(fields);
    } else {
      // A new channel is marked as a favourite when its id is among the saved favourite ids, for
      // example one marked before a restart.
      fields.favorited = favourites.contains(id) ? 1 : 0;
      catalogue.channels.push_back(std::move(fields));
      ++counts.added;
    }
  }
  ids.numbers = std::move(numbers);
  counts.total = static_cast<int>(keyed.size());
  // Erasing comes only after all updates, because an earlier erase would shift the positions
  // stored in existing.
  counts.removed = static_cast<int>(
      eraseChannelsIf(catalogue, [&](const Channel& c) { return ofSource(c) && !present.contains(c.id); }));
  // Attributes and favourites follow the channels: kept while the channel exists.
  std::erase_if(model.attributes, [&](const auto& kept) {
    return playlistSourceOf(kept.first) == sourceId && !present.contains(kept.first);
  });
  std::erase_if(model.favoriteIds,
                [&](int32_t id) { return playlistSourceOf(id) == sourceId && !present.contains(id); });
  return counts;
}

// Unlike the merge, this drops every attribute and favourite in the source's id range, not only
// those of channels that are gone; the merge calls it when it renumbers.
void removeSourceChannels(CatalogueModel& model, int sourceId) {
  eraseChannelsIf(model.catalogue, [sourceId](const Channel& c) {
    return c.userDefined == kPlaylistChannel && playlistSourceOf(c.id) == sourceId;
  });
  std::erase_if(model.attributes, [sourceId](const auto& kept) { return playlistSourceOf(kept.first) == sourceId; });
  std::erase_if(model.favoriteIds, [sourceId](int32_t id) { return playlistSourceOf(id) == sourceId; });
}

// The copy is tried before the map. A missing file is not an error; the first file that exists and
// cannot be removed stops the loop with errorText set.
bool removePlaylistSourceFiles(const QString& dataDir, int sourceId, QString* errorText) {
  for (const QString& path : {lastGoodCopyPath(dataDir, sourceId), idMapPath(dataDir, sourceId)}) {
    QFile file(path);
    if (file.exists() && !file.remove()) {
      if (errorText)
        *errorText =
            QCoreApplication::translate("PlaylistSources", "Cannot remove %1: %2").arg(path, file.errorString());
      return false;
    }
  }
  return true;
}

// && short-circuits, so the map is not written when writing the copy fails.
bool writeSourceRefresh(const QString& dataDir, int sourceId, QByteArrayView bytes, const SourceIdMap& ids,
                        QString* errorText) {
  return writeInFolder(dataDir, lastGoodCopyPath(dataDir, sourceId), bytes, errorText) &&
         writeSourceIdMap(ids, dataDir, sourceId, errorText);
}

// Sources are merged in list order. A source without a saved copy is skipped, and so is a copy
// that cannot be read or parsed, which also adds a problem naming the source.
PlaylistSourcesLoad loadPlaylistSourceChannels(CatalogueModel& model, const QString& dataDir) {
  PlaylistSourcesLoad load;
  PlaylistSourcesRead read = readPlaylistSources(dataDir);
  load.sources = std::move(read.sources);
  if (!read.problem.isEmpty()) {
    // The sources are not known: their favourites stay for the user to recover.
    load.problems << read.problem;
    return load;
  }
  for (const PlaylistSource& source : load.sources.list) {
    const QString copy = lastGoodCopyPath(dataDir, source.id);
    if (!QFileInfo::exists(copy)) continue;  // never refreshed yet
    QString error;
    const QByteArray bytes = readSourceFile(copy, &error);
    const PlaylistReadResult playlist = error.isEmpty() ? readSourcePlaylist(bytes) : PlaylistReadResult{};
    if (!error.isEmpty() || !playlist.error.isEmpty()) {
      load.problems << QCoreApplication::translate("PlaylistSources", "The saved list of \"%1\" could not be read: %2")
                           .arg(source.name, error.isEmpty() ? playlist.error : error);
      continue;
    }
    SourceIdMap ids = readSourceIdMap(dataDir, source.id);
    const SourceIdMap before = ids;
    mergeSourceChannels(model, source, playlist.entries, ids);
    // Numbers handed out here (a kill after the copy was written) are kept for the next start.
    if (ids.nextNumber != before.nextNumber) (void)writeSourceIdMap(ids, dataDir, source.id, nullptr);
  }
  // Last, favourite ids in the range of a source no longer listed are dropped; ids outside every
  // range (source 0) stay. With sources 1 and 2 listed, id 1'003'000'005 (source 3) goes.
  std::erase_if(model.favoriteIds, [&](int32_t id) {
    const int source = playlistSourceOf(id);
    return source != 0 && !load.sources.find(source);
  });
  return load;
}
