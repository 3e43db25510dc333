/*
 * Turns a readable catalogue source into an ordered list of archive entries, then zips and
 * encrypts them into the bytes of channels.dat. The source is either a JSON object or a folder of
 * entry texts. The JSON path builds each of the six entries from typed arrays or takes it verbatim
 * from "raw" or "raw_base64", names it through "names", and lets "repeat" replace or add entries
 * whose text is written many times. The folder path reads the files as they are and Base64-encodes
 * channel names and comments. buildCatalogueZip drives minizip through callbacks over an in-memory
 * WriteStream, so the archive never touches disk.
 */
#include "catalogue_source.h"

#include "catalogue/explode.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstring>

namespace {

// Both readers walk this list, so entries appear in this order; entries added only by "repeat"
// follow after them.
constexpr const char* kEntryOrder[] = {"version.dat", "countries.dat", "genres.dat",
                                       "tv.dat",      "radio.dat",     "video.dat"};

// Shortest round-trip text, so 13.5 gives "13.5" and 35.0 gives "35".
QByteArray numberText(double value) { return QByteArray::number(value, 'g', QLocale::FloatingPointShortest); }
// An absent, non-numeric or non-integral value becomes 0; for example, 3.5 gives "0".
QByteArray intText(const QJsonValue& value) { return QByteArray::number(value.toInteger()); }

QByteArray namedListText(const QJsonArray& list) {
  QByteArray text;
  for (const QJsonValue& v : list) {
    const QJsonObject o = v.toObject();
    // Names in these lists stay plain UTF-8, unlike channel names and comments.
    text += intText(o["id"]) + '|' + o["name"].toString().toUtf8() + "\r\n";
  }
  return text;
}

QByteArray channelLineOf(const QJsonObject& c) {
  // Always writes sixteen fields, even when keys are missing: absent strings give empty fields and
  // absent numbers give 0. Field 1, the name, and field 8, the comment, are Base64.
  QList<QByteArray> f = {intText(c["id"]),
                         c["name"].toString().toUtf8().toBase64(),
                         c["url"].toString().toUtf8(),
                         intText(c["bitrate"]),
                         intText(c["type_id"]),
                         c["homepage"].toString().toUtf8(),
                         intText(c["country_id"]),
                         intText(c["genre_id"]),
                         c["comment"].toString().toUtf8().toBase64(),
                         numberText(c["rating"].toDouble()),
                         intText(c["rated"]),
                         intText(c["workfine"]),
                         intText(c["notworking"]),
                         intText(c["wrong"]),
                         intText(c["duplicate"]),
                         intText(c["spam"])};
  // The line end is added by channelListText, not here.
  return f.join('|');
}

QByteArray channelListText(const QJsonArray& list) {
  QByteArray text;
  for (const QJsonValue& v : list) text += channelLineOf(v.toObject()) + "\r\n";
  return text;
}

// Folder form: fields 1 (name) and 8 (comment) of each channel line are plain text.
QByteArray encodeChannelFolderText(const QByteArray& plain) {
  QByteArray text;
  // Each line is split on "|", two fields are re-encoded and the line is rejoined with a CRLF
  // ending, whatever ending it had before.
  for (QByteArrayView line : splitLines(plain)) {
    QList<QByteArray> fields;
    for (QByteArrayView f : explodeBytes("|", line)) fields.append(f.toByteArray());
    // A line with too few fields has only the fields it holds encoded; a one-field line passes
    // through unchanged apart from its ending.
    if (fields.size() > 1) fields[1] = fields[1].toBase64();
    if (fields.size() > 8) fields[8] = fields[8].toBase64();
    text += fields.join('|') + "\r\n";
  }
  return text;
}

// minizip write/read functions over a growable in-memory buffer.
struct WriteStream {
  // Grows as bytes are written; pos may point anywhere, even past the end after a seek.
  QByteArray data;
  quint64 pos = 0;
};

// Returns the opaque pointer, which is &stream, so the stream argument of every other callback is
// the WriteStream.
voidpf ZCALLBACK openW(voidpf opaque, const void*, int) { return opaque; }
uLong ZCALLBACK readW(voidpf, voidpf s, void* buf, uLong size) {
  auto* w = static_cast<WriteStream*>(s);
  // When pos is at or past the end, nothing is available and the read returns 0 bytes.
  const quint64 avail = w->pos < quint64(w->data.size()) ? quint64(w->data.size()) - w->pos : 0;
  const quint64 n = std::min<quint64>(size, avail);
  std::memcpy(buf, w->data.constData() + w->pos, n);
  w->pos += n;
  return uLong(n);
}
uLong ZCALLBACK writeW(voidpf, voidpf s, const void* buf, uLong size) {
  auto* w = static_cast<WriteStream*>(s);
  const quint64 end = w->pos + size;
  // A write past the end grows the buffer. A write after a seek back overwrites bytes in place
  // without growing it, as minizip does when it completes headers it wrote earlier.
  if (end > quint64(w->data.size())) w->data.resize(qsizetype(end));
  std::memcpy(w->data.data() + w->pos, buf, size);
  w->pos = end;
  return size;
}
ZPOS64_T ZCALLBACK tellW(voidpf, voidpf s) { return static_cast<WriteStream*>(s)->pos; }
long ZCALLBACK seekW(voidpf, voidpf s, ZPOS64_T offset, int origin) {
  auto* w = static_cast<WriteStream*>(s);
  // SEEK_END is measured from the buffer's current size.
  const quint64 base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                       : origin == ZLIB_FILEFUNC_SEEK_CUR ? w->pos
                                                          : quint64(w->data.size());
  // The new position is not checked against the size; a later write grows the buffer up to it.
  w->pos = base + offset;
  return 0;
}
// The memory stream has no close step and no error state, so both callbacks report success.
int ZCALLBACK closeW(voidpf, voidpf) { return 0; }
int ZCALLBACK errorW(voidpf, voidpf) { return 0; }

}  // namespace

std::optional<CatalogueSource> catalogueSourceFromJson(const QJsonObject& json, QString* error) {
  CatalogueSource source;
  // A missing object reads as empty, so lookups in it fail and the entry falls through to the next
  // form.
  const QJsonObject raw = json["raw"].toObject();
  const QJsonObject rawBase64 = json["raw_base64"].toObject();
  const QJsonObject names = json["names"].toObject();
  for (const char* entry : kEntryOrder) {
    const QString name = QString::fromLatin1(entry);
    // Removes ".dat", giving the JSON key for the entry, such as "version" or "countries".
    const QString key = name.chopped(4);  // "tv.dat" -> "tv"
    QByteArray text;
    // Precedence is "raw", then "raw_base64", then the typed key; an entry found in none of them
    // is left out of the archive.
    if (raw.contains(name)) {
      text = raw[name].toString().toUtf8();
    } else if (rawBase64.contains(name)) {
      // Base64 text is decoded with Qt's default lenient mode, so undecodable characters are
      // skipped rather than reported.
      text = QByteArray::fromBase64(rawBase64[name].toString().toLatin1());
    } else if (!json.contains(key)) {
      continue;
    } else if (key == QLatin1String("version")) {
      // The version is one string written as a single line with a CRLF ending.
      text = json[key].toString().toUtf8() + "\r\n";
    } else if (key == QLatin1String("countries") || key == QLatin1String("genres")) {
      if (!json[key].isArray()) {
        if (error) *error = QStringLiteral("\"%1\" must be an array").arg(key);
        return std::nullopt;
      }
      text = namedListText(json[key].toArray());
    } else {
      if (!json[key].isArray()) {
        if (error) *error = QStringLiteral("\"%1\" must be an array").arg(key);
        return std::nullopt;
      }
      text = channelListText(json[key].toArray());
    }
    // Uses the archive name from "names" when it holds a string there, otherwise the standard
    // name.
    source.entries.append({names[name].toString(name), text});
  }
  const QJsonObject repeat = json["repeat"].toObject();
  for (auto it = repeat.begin(); it != repeat.end(); ++it) {
    const QJsonObject r = it.value().toObject();
    // A missing, negative or non-integral count gives -1 and is rejected. A count of 0 is allowed
    // and yields an empty entry.
    const qint64 times = r["times"].toInteger(-1);
    if (times < 0 || !r["text"].isString()) {
      if (error) *error = QStringLiteral("\"repeat\": %1 needs a text and a count").arg(it.key());
      return std::nullopt;
    }
    // The repeat key is also looked up in "names", so a repeated entry can be renamed the same way
    // a built one can.
    CatalogueEntry entry{names[it.key()].toString(it.key()), r["text"].toString().toUtf8(), times};
    // Matches case-insensitively, so an entry renamed "TV.DAT" still matches the key "tv.dat". An
    // entry renamed to anything else is not found, and the repeat entry is appended instead. A
    // replaced entry keeps its place in the archive order.
    auto same = std::find_if(source.entries.begin(), source.entries.end(), [&it](const CatalogueEntry& e) {
      return e.name.compare(it.key(), Qt::CaseInsensitive) == 0;
    });
    if (same != source.entries.end())
      *same = entry;
    else
      source.entries.append(entry);
  }
  return source;
}

std::optional<CatalogueSource> catalogueSourceFromFolder(const QString& folder, QString* error) {
  CatalogueSource source;
  const QDir dir(folder);
  for (const char* entry : kEntryOrder) {
    const QString name = QString::fromLatin1(entry);
    QFile file(dir.filePath(name));
    // A missing file is skipped, just as an absent key is in the JSON form.
    if (!file.exists()) continue;
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = QStringLiteral("cannot read %1").arg(file.fileName());
      return std::nullopt;
    }
    QByteArray text = file.readAll();
    // Only the three channel files are re-encoded; version, countries and genres are stored
    // exactly as read.
    const bool channels =
        name == QLatin1String("tv.dat") || name == QLatin1String("radio.dat") || name == QLatin1String("video.dat");
    source.entries.append({name, channels ? encodeChannelFolderText(text) : text});
  }
  return source;
}

std::optional<CatalogueSource> readCatalogueSource(const QString& path, QString* error) {
  const QFileInfo info(path);
  // A directory is read as the folder form; anything else must be a file holding one JSON object.
  if (info.isDir()) return catalogueSourceFromFolder(path, error);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot read %1").arg(path);
    return std::nullopt;
  }
  QJsonParseError parseError;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
  // Rejects both a parse failure and valid JSON whose top level is not an object.
  if (!doc.isObject()) {
    if (error) *error = QStringLiteral("%1: not a JSON object (%2)").arg(path, parseError.errorString());
    return std::nullopt;
  }
  return catalogueSourceFromJson(doc.object(), error);
}

QByteArray buildCatalogueZip(const CatalogueSource& source) {
  WriteStream stream;
  // Zero-initialised so that any callback not set below stays null.
  zlib_filefunc64_def funcs{};
  funcs.zopen64_file = openW;
  funcs.zread_file = readW;
  funcs.zwrite_file = writeW;
  funcs.ztell64_file = tellW;
  funcs.zseek64_file = seekW;
  funcs.zclose_file = closeW;
  funcs.zerror_file = errorW;
  funcs.opaque = &stream;
  // The name "memory" only reaches openW, which ignores it.
  zipFile zf = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &funcs);
  // Returns an empty array, the same result as any later failure.
  if (!zf) return {};
  // Any step that fails gives no archive at all, never one with an entry cut short.
  bool ok = true;
  for (const CatalogueEntry& entry : source.entries) {
    zip_fileinfo info{};
    const QByteArray name = entry.name.toUtf8();
    // Entries over 0xFFFFFFFF bytes need the zip64 flag. For example, 2 bytes repeated
    // 3,000,000,000 times gives 6,000,000,000 bytes and sets it.
    const qint64 total = entry.text.size() * entry.repeat;
    ok = zipOpenNewFileInZip64(zf, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               source.compressionLevel, total > 0xFFFFFFFFLL ? 1 : 0) == ZIP_OK;
    // A repeated text goes in blocks of about a MiB, never whole; zipWriteInFileInZip takes at most
    // 4 GiB - 1 at a time.
    auto write = [&](const QByteArray& text) {
      // Stops at the first failed write, and also skips all writing when opening the entry already
      // failed.
      for (qsizetype done = 0; ok && done < text.size();) {
        // Pieces are capped at 1 GiB (1 << 30), which fits in unsigned and stays under the
        // per-call limit.
        const unsigned piece = unsigned(std::min<qsizetype>(text.size() - done, 1 << 30));
        ok = zipWriteInFileInZip(zf, text.constData() + done, piece) == ZIP_OK;
        done += piece;
      }
    };
    if (entry.repeat == 1) {
      write(entry.text);
    } else if (!entry.text.isEmpty()) {
      // Counts how many copies fit in about 1 MiB. For example, a 100-byte text gives 10485
      // copies; a text of 1 MiB or more gives 1.
      const qint64 perBlock = std::max<qint64>(1, (1 << 20) / entry.text.size());
      // The block is built once with at most repeat copies, so a small repeat count never
      // allocates a full MiB block.
      const QByteArray block = entry.text.repeated(static_cast<qsizetype>(std::min(perBlock, entry.repeat)));
      qint64 left = entry.repeat;
      // For example, a 100-byte text repeated 25000 times gives two full blocks of 10485 copies,
      // then a remainder of 4030 copies written once. Empty text, or a repeat of 0, writes nothing
      // and leaves the entry empty.
      for (; ok && left >= perBlock; left -= perBlock) write(block);
      if (ok && left > 0) write(entry.text.repeated(static_cast<qsizetype>(left)));
    }
    // The entry is closed even after a failed write, and its result is combined with the earlier
    // one.
    ok = zipCloseFileInZip(zf) == ZIP_OK && ok;
    if (!ok) break;
  }
  // zipClose always runs so minizip releases its handle; a failure here also discards the archive.
  ok = zipClose(zf, nullptr) == ZIP_OK && ok;
  return ok ? stream.data : QByteArray();
}

QByteArray packCatalogue(const CatalogueSource& source, const CatalogueKeys& keys) {
  QByteArray data = buildCatalogueZip(source);
  // Even an empty source yields a non-empty archive, because the end record is always present, so
  // an empty result means the build failed and nothing is encrypted.
  if (data.isEmpty()) return {};
  encryptCatalogue(data, keys);
  return data;
}
