// Writes the seed corpora of the fuzz targets, built with the catalogue tool's own code:
//   tellvane_fuzz_seeds OUTDIR   ->  OUTDIR/catalogue/*, OUTDIR/user_files/*, OUTDIR/metafile/*,
//                                   OUTDIR/playlist/*
// Catalogue seeds carry the mode byte of catalogue_fuzz.cpp in front.

#include "catalogue/cipher.h"
#include "catalogue_generate.h"
#include "catalogue_source.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Counts every file written, so main can report the corpus size; only writeBytes raises it.
int g_written = 0;

// The name is joined to the folder with QDir::filePath. An open failure or a short write ends the
// whole program with status 1, so a corpus with a missing seed is never reported as finished.
void writeBytes(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(QDir(folder).filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    std::exit(1);
  }
  ++g_written;
}

// Any source the JSON reader refuses ends the program with its error text. The returned source is
// a copy of the optional's value.
CatalogueSource sourceFrom(const QJsonObject& json) {
  QString error;
  const auto source = catalogueSourceFromJson(json, &error);
  if (!source) {
    std::fprintf(stderr, "bad seed source: %s\n", qPrintable(error));
    std::exit(1);
  }
  return *source;
}

// The same entries without compression (method 0): their text stays visible to the mutator.
QByteArray storedZip(const CatalogueSource& source) {
  // The temporary folder and the archive in it are deleted when the function returns. The bytes
  // are read into memory before that.
  QTemporaryDir dir;
  const QByteArray path = QDir(dir.path()).filePath(QStringLiteral("stored.zip")).toLocal8Bit();
  // APPEND_STATUS_CREATE makes a new archive at the path. Only a failure to open it ends the
  // program; the results of the per-entry calls below are not checked.
  zipFile zf = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
  if (!zf) std::exit(1);
  for (const CatalogueEntry& entry : source.entries) {
    zip_fileinfo info{};
    // The last two arguments are method 0 and level 0, so each entry is stored as it is and not
    // deflated.
    zipOpenNewFileInZip64(zf, entry.name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
    zipWriteInFileInZip(zf, entry.text.constData(), static_cast<unsigned>(entry.text.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
  // The path goes back through the local 8-bit encoding it was made with, so QFile opens the same
  // file minizip wrote.
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) std::exit(1);
  return file.readAll();
}

// Every channel gets the same fields except id, name and genre id. The fixed rating and vote
// counts give the parser nonzero numbers in every column.
QJsonObject channelJson(int id, const QString& name, int genre) {
  return QJsonObject{{"id", id},        {"name", name},      {"url", "http://127.0.0.1/s"},
                     {"bitrate", 128},  {"type_id", 1},      {"homepage", "http://h.example/"},
                     {"country_id", 1}, {"genre_id", genre}, {"comment", "Live"},
                     {"rating", 13.5},  {"rated", 3},        {"workfine", 2},
                     {"notworking", 1}, {"wrong", 0},        {"duplicate", 0},
                     {"spam", 4}};
}

// Channel 7 names genre 9, which is not in the one-entry genre list, so the seed reaches the
// lookup of an unknown genre id. Ids 1 and 7 are among the favourites that catalogue_fuzz.cpp puts
// in its model.
QJsonObject small() {
  return QJsonObject{{"version", "202612010930"},
                     {"countries", QJsonArray{QJsonObject{{"id", 7}, {"name", "Germany"}},
                                              QJsonObject{{"id", 8}, {"name", "Österreich"}}}},
                     {"genres", QJsonArray{QJsonObject{{"id", 1}, {"name", "News"}}}},
                     {"tv", QJsonArray{channelJson(1, "ABC", 1), channelJson(7, "Café", 9)}},
                     {"radio", QJsonArray{channelJson(3, "Radio", 1)}},
                     {"video", QJsonArray{channelJson(4, "Video", 1)}}};
}

// Each source becomes mode-0 and mode-1 seeds and one mode-2 seed per known entry. Two extra
// mode-0 seeds cover input of no bytes and of a few bytes.
void catalogueSeeds(const QString& folder) {
  QList<std::pair<QString, QJsonObject>> sources = {{"small", small()}};
  // Adds generated sources of 3 and 12, with n passed as both arguments, so the file names gen3
  // and gen12 stay the same from run to run.
  for (int n : {3, 12}) sources.append({QStringLiteral("gen%1").arg(n), generateCatalogueSource(n, uint32_t(n))});
  QJsonObject capitals = small();
  // Renames two entries to other letter cases. The lowercasing at the entry lookup below still
  // finds them, so these seeds also get entry seeds.
  capitals["names"] = QJsonObject{{"tv.dat", "TV.DAT"}, {"version.dat", "Version.Dat"}};
  sources.append({"capitals", capitals});
  // Holds only a version and a radio list, with no countries, genres, TV or video.
  QJsonObject partial{{"version", "202601021530"}, {"radio", QJsonArray{channelJson(5, "Only radio", 1)}}};
  sources.append({"version-radio", partial});
  QJsonObject malformed = small();
  // Literal entry text in which the second channel line has letters in a column that the other
  // lines fill with digits.
  malformed["raw"] = QJsonObject{{"tv.dat",
                                  "1|QUJD|http://x|64|1||1|1|QQ==|0|0|0|0|0|0|0\r\n"
                                  "2|QUI=|http://y|abc|1||1|1||0|0|0|0|0|0|0\r\n"},
                                 {"version.dat", "202613451299\r\n"}};
  sources.append({"malformed", malformed});
  QJsonObject trailing = small();
  // The lines end in a lone CR and a lone LF, and the second carries a field past the usual count.
  // The countries text has an extra field and a last line with no line break.
  trailing["raw"] = QJsonObject{{"tv.dat",
                                 "9|QU JD|u|1|1|h|1|1|w6k=|1.5|1|0|0|0|0|0|\r"
                                 "10|QQ==|u|1|1|h|1|1||0|0|0|0|0|0|0|extra\n"},
                                {"countries.dat", "7|Germany|x\r\n8|France"}};
  sources.append({"trailing", trailing});

  // Each source is written in four container forms. Mode byte 0 goes before the packed file; mode
  // byte 1 goes before the plain, stored and junk-prefixed archives.
  for (const auto& [name, json] : sources) {
    const CatalogueSource source = sourceFrom(json);
    const QByteArray zip = buildCatalogueZip(source);
    writeBytes(folder, name + "-cipher", QByteArray(1, '\0') + packCatalogue(source));
    writeBytes(folder, name + "-zip", QByteArray(1, '\1') + zip);
    writeBytes(folder, name + "-stored", QByteArray(1, '\1') + storedZip(source));
    // Junk in front of the archive: offsets are corrected by the difference.
    writeBytes(folder, name + "-junk", QByteArray(1, '\1') + QByteArray("junk before the archive") + zip);
    // Mode-2 seeds are written only for the entries of the source, so the partial source yields
    // just two.
    for (qsizetype i = 0; i < source.entries.size(); ++i) {
      static const QStringList order = {"version.dat", "countries.dat", "genres.dat",
                                        "tv.dat",      "radio.dat",     "video.dat"};
      // The position in the list is the entry byte that parseEntryAndCheck reads modulo 6: 0
      // version, 1 countries, 2 genres, 3 to 5 the TV, radio and video groups. Names outside the
      // list are skipped.
      const int which = int(order.indexOf(source.entries[i].name.toLower()));
      if (which < 0) continue;
      // The layout is mode byte 2, then the entry byte, then the entry text, matching what the
      // default case of LLVMFuzzerTestOneInput strips off.
      writeBytes(folder, QStringLiteral("%1-entry%2").arg(name).arg(which),
                 QByteArray(1, '\2') + char(which) + source.entries[i].text);
    }
  }
  // Mode 0 with nothing after it, then with ten bytes, to cover input too short to be a whole
  // file.
  writeBytes(folder, "empty-cipher", QByteArray(1, '\0'));
  writeBytes(folder, "short-cipher", QByteArray(1, '\0') + QByteArray("0123456789"));
}

// The text is decoded from UTF-8, then encoded as UTF-16 in the chosen byte order behind the
// matching byte order mark.
QByteArray utf16Bytes(const QByteArray& utf8, bool littleEndian) {
  QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
  return QByteArray(littleEndian ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(encoder.encode(QString::fromUtf8(utf8)));
}

// These seeds carry no mode byte. The favourites repeat id 12; the userdef lines mix CRLF and a
// lone LF, and the last line has one field more than the others.
void userFileSeeds(const QString& folder) {
  const QByteArray favorites = "12\r\n7\r\n12\r\n";
  const QByteArray userdef =
      "100001|1|0|My channel|http://127.0.0.1/live|300|1||5|7|\r\n"
      "100002|2|1|Radio Café|mms://r.example/a|64|0|http://r.example/|8|8|a comment\r\n"
      "99|3|0|x|u|0|2|h|1|1|c|ignored\n";
  const QList<std::pair<QString, QByteArray>> seeds = {
      {"favorites", favorites},
      {"favorites-empty-line", "12\r\n\r\n7\r\n"},
      {"favorites-letters", "12\r\nabc\r\n"},
      {"favorites-utf8-bom", "\xEF\xBB\xBF" + favorites},
      {"favorites-utf16le", utf16Bytes(favorites, true)},
      {"favorites-lone-cr", "1\r2\n3"},
      {"userdef", userdef},
      {"userdef-utf8-bom", "\xEF\xBB\xBF" + userdef},
      {"userdef-utf16le", utf16Bytes(userdef, true)},
      {"userdef-utf16be", utf16Bytes(userdef, false)},
      {"userdef-short-line", "100001|1|0|name|url|1|1|h|1\r\n"},
      {"userdef-bad-number", "100001|1|0|name|url|fast|1|h|1|1|\r\n"},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : seeds) writeBytes(folder, name, bytes);
}

// Each metafile shape; the first byte picks the hints the target reads it with.
void metafileSeeds(const QString& folder) {
  // Every shape is written twice, with hint byte 0 and with hint byte 1, and the hint is appended
  // to the file name so the two do not collide.
  const QList<std::pair<QString, QByteArray>> seeds = {
      {"asx", "<ASX Version=\"3.0\"><Title>T</Title><Entry><TITLE>E</TITLE><Abstract>A</Abstract>"
              "<REF HREF=\"mms://a/x\"/><Ref href=\"http://b/x?a=1&b=2\"></ENTRY>"
              "<EntryRef href=\"more.asx\"/></asx>"},
      {"asx-comments-entities", "<?xml version=\"1.0\"?><!-- c --><asx><entry><title>a &amp; b &#233; &nbsp;</title>"
                                "<ref href=http://u/></entry></asx>"},
      {"asx-doctype", "<!DOCTYPE asx [<!ENTITY a \"x\">]><asx><entry><ref href=\"http://e/&a;\"/></entry></asx>"},
      {"asx-cp1252", "<asx><entry><title>Caf\xE9</title><ref href=\"/live\"/></entry></asx>"},
      {"asx-utf16le", utf16Bytes("<asx><entry><ref href=\"http://u/\"/></entry></asx>", true)},
      {"asf-reference", "[Reference]\r\nRef1=http://a/live?MSWMExt=.asf\r\nRef2=mms://b/live\r\n"},
      {"xspf", "<playlist xmlns=\"http://xspf.org/ns/0/\"><title>L</title><trackList><track><title>1</title>"
               "<location>http://a/1</location><location>rel/2</location></track></trackList></playlist>"},
      {"ram", "# c\nrtsp://a/x.rm\nhttp://b/x\n--stop--\nhttp://c/\n"},
      {"pls", "[playlist]\nFile1=http://m1/\nTitle1=One\nFile2=http://m2/\n"},
      {"m3u", "#EXTM3U\n#EXTINF:-1,One\nhttp://a/1\n"},
      {"html", "<!DOCTYPE html><html><body>x</body></html>"},
  };
  for (const auto& [name, bytes] : seeds)
    for (char hint = 0; hint < 2; ++hint) writeBytes(folder, name + QString::number(int(hint)), QByteArray(1, hint) + bytes);
}

// Each playlist shape (first byte 0) and attributes files (first byte 1).
void playlistSeeds(const QString& folder) {
  // All of these are playlist seeds behind byte 0. The broken-quote seed leaves a quote open and
  // ends its lines with a lone CR.
  const QList<std::pair<QString, QByteArray>> seeds = {
      {"m3u-attributes",
       "#EXTM3U x-tvg-url=\"http://g/a.xml,http://g/b.xml\"\r\n#EXTINF:-1 tvg-id=\"a\" "
       "TVG-NAME='A, b' tvg-logo=http://l/a.png group-title=\"News, W\" tvg-country=\"UK\" "
       "tvg-language=\"en\",A\r\n#EXTVLCOPT:http-user-agent=U/1\r\n#EXTVLCOPT:http-referer=http://r/\r\n"
       "#EXTVLCOPT:network-caching=1000\r\nhttp://a/1\r\n#EXTGRP:Music\r\n#EXTINF:-1,B\r\nhttp://b/2\r\n"},
      {"m3u-kodi",
       "#EXTINF:-1,K\n#KODIPROP:inputstream.adaptive.stream_headers=User-Agent=A&Cookie=c%3D1\n"
       "http://k/live.m3u8|User-Agent=A%2F2&Referer=http%3A%2F%2Fr%2F&Origin=http://o\n"},
      {"m3u-exthttp",
       "#EXTINF:-1,T\n#EXTHTTP:{\"User-Agent\":\"T\\/1\",\"X-N\":\"\\u00e9\\ud83d\\ude00\"}\nhttp://t/\n"},
      {"m3u-broken-quote", "#EXTINF:-1 tvg-name=\"Broken,Channel One\rhttp://b/\r"},
      {"hls-media", "#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6.0,\nseg.ts\n#EXT-X-ENDLIST\n"},
      {"hls-variants", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8\n"},
      {"m3u-utf16le", utf16Bytes("#EXTM3U\r\n#EXTINF:-1 tvg-id=\"u\",U\r\nhttp://u/\r\n", true)},
      {"pls", "[playlist]\nFile1=http://m1/\nTitle1=One\n"},
  };
  for (const auto& [name, bytes] : seeds) writeBytes(folder, name, QByteArray(1, 0) + bytes);
  // Byte 1 selects the attributes reader. The text has escaped tabs and backslashes, a negative
  // id, an unknown key, a garbage line and a final record cut off with no line break.
  writeBytes(folder, "attributes",
             QByteArray(1, 1) +
                 "Tellvane channel attributes 1\n3\ttvg-id=a\\tb\tuser-agent=U\theader:Origin=o\t"
                 "option:network-caching=1000\toption:no-video\n-7\tgroup-title=G\\\\\tfuture=1\n"
                 "garbage\n8\ttvg-na");
}

}  // namespace

// Returns 2 on wrong arguments and 1 when a folder cannot be made. A failed write already ends the
// program inside writeBytes, so reaching the summary means every seed was written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString catalogue = out.filePath(QStringLiteral("catalogue"));
  const QString userFiles = out.filePath(QStringLiteral("user_files"));
  const QString metafiles = out.filePath(QStringLiteral("metafile"));
  const QString playlists = out.filePath(QStringLiteral("playlist"));
  // mkpath also creates OUTDIR itself. The chain stops at the first folder that cannot be made.
  if (!QDir().mkpath(catalogue) || !QDir().mkpath(userFiles) || !QDir().mkpath(metafiles) || !QDir().mkpath(playlists))
    return 1;
  catalogueSeeds(catalogue);
  userFileSeeds(userFiles);
  metafileSeeds(metafiles);
  playlistSeeds(playlists);
  std::printf("%d seed files in %s\n", g_written, argv[1]);
  return 0;
}
