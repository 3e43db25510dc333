#include "catalogue/playlist_file.h"

#include "catalogue/explode.h"
#include "catalogue/metafile.h"
#include "catalogue/model.h"
#include "catalogue/text_codec.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <map>

namespace {

const QString kNotAPlaylist = QStringLiteral("This file is not a playlist.");

// Names go into userdef.dat, whose fields are "|"-separated lines: no separators, no control
// characters, at most the bounded length.
QString cleanName(const QString& raw) {
  QString name = raw;
  for (QChar& c : name)
    if (c == QLatin1Char('|') || c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  name = name.simplified();
  const QByteArray bytes = cutBounded(name.toUtf8(), kMaxNameBytes);
  return QString::fromUtf8(bytes);
}

// The address when it is an absolute network address that a user channel can hold; else empty.
QByteArray cleanUrl(QByteArrayView line) {
  const QByteArray url = line.trimmed().toByteArray();
  static const QRegularExpression absolute(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://\\S+$"));
  if (url.isEmpty() || url.size() > kMaxPlaylistLineBytes || url.contains('|')) return {};
  const QString text = QString::fromLatin1(url);
  if (!absolute.match(text).hasMatch()) return {};
  if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return {};
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) return {};
  return url;
}

PlaylistEntry makeEntry(const QString& name, const QByteArray& url, const QString& group) {
  QString cleaned = cleanName(name);
  if (cleaned.isEmpty()) cleaned = cleanName(QString::fromLatin1(url));
  return {cleaned, url, cleanName(group), {}};
}

// "#EXTINF:-1 tvg-id="x" group-title="News, Sport",Channel name": the title follows the first
// comma outside quotes.
void parseExtinf(const QString& line, QString& name, QString& group) {
  bool quoted = false;
  int comma = -1;
  for (int i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char('"')) quoted = !quoted;
    if (line[i] == QLatin1Char(',') && !quoted) {
      comma = i;
      break;
    }
  }
  name = comma >= 0 ? line.mid(comma + 1).trimmed() : QString();
  static const QRegularExpression groupTitle(QStringLiteral("group-title=\"([^\"]*)\""),
                                             QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = groupTitle.match(comma >= 0 ? line.left(comma) : line);
  if (match.hasMatch()) group = match.captured(1);
}

PlaylistReadResult parseM3u(const QList<QByteArrayView>& lines) {
  PlaylistReadResult result;
  QString pendingName, pendingGroup, extgrp;
  for (QByteArrayView raw : lines) {
    if (raw.size() > kMaxPlaylistLineBytes) {
      if (!raw.startsWith("#")) ++result.skipped;
      pendingName.clear();
      pendingGroup.clear();
      continue;
    }
    const QByteArrayView line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith("#")) {
      const QString text = decodeText(line);
      if (text.startsWith(QLatin1String("#EXTINF:"), Qt::CaseInsensitive)) {
        pendingGroup.clear();
        parseExtinf(text, pendingName, pendingGroup);
      } else if (text.startsWith(QLatin1String("#EXTGRP:"), Qt::CaseInsensitive)) {
        extgrp = text.mid(8).trimmed();
      }
      continue;
    }
    const QByteArray url = cleanUrl(line);
    if (url.isEmpty()) {
      ++result.skipped;
    } else {
      result.entries.push_back(makeEntry(pendingName, url, pendingGroup.isEmpty() ? extgrp : pendingGroup));
    }
    pendingName.clear();
    pendingGroup.clear();
  }
  return result;
}

PlaylistReadResult parsePls(const QList<QByteArrayView>& lines) {
  struct Numbered {
    QByteArray url;
    QString title;
    bool hasFile = false;
    bool unusable = false;
  };
  std::map<int, Numbered> numbered;
  for (QByteArrayView raw : lines) {
    const QByteArrayView line = raw.trimmed();
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0) continue;
    const QByteArray key = line.first(equals).trimmed().toByteArray().toLower();
    const QByteArrayView value = line.sliced(equals + 1);
    const bool isFile = key.startsWith("file");
    const bool isTitle = key.startsWith("title");
    if (!isFile && !isTitle) continue;
    bool ok = false;
    const int number = key.mid(isFile ? 4 : 5).toInt(&ok);
    if (!ok || number < 0) continue;
    Numbered& entry = numbered[number];
    if (isFile) {
      entry.hasFile = true;
      entry.url = raw.size() > kMaxPlaylistLineBytes ? QByteArray() : cleanUrl(value);
      entry.unusable = entry.url.isEmpty();
    } else if (raw.size() <= kMaxPlaylistLineBytes) {
      entry.title = decodeText(value.trimmed());
    }
  }
  PlaylistReadResult result;
  for (const auto& [number, entry] : numbered) {
    if (!entry.hasFile) continue;
    if (entry.unusable) {
      ++result.skipped;
      continue;
    }
    result.entries.push_back(makeEntry(entry.title, entry.url, {}));
  }
  return result;
}

}  // namespace

PlaylistReadResult parsePlaylist(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  if (bytes.contains('\0')) return {{}, 0, kNotAPlaylist};
  const QList<QByteArrayView> lines = splitLines(bytes);
  for (QByteArrayView line : lines) {
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    if (trimmed.compare("[playlist]", Qt::CaseInsensitive) == 0) return parsePls(lines);
    break;
  }
  return parseM3u(lines);
}

PlaylistReadResult readPlaylistFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{}, 0, QStringLiteral("The playlist could not be read: %1").arg(file.errorString())};
  if (file.size() > kMaxPlaylistBytes)
    return {{},
            0,
            QStringLiteral("The playlist is too large (%1 MiB; at most %2 MiB).")
                .arg(file.size() / (1024 * 1024))
                .arg(kMaxPlaylistBytes / (1024 * 1024))};
  // Special files report no size; reading one byte past the cap tells them apart.
  const QByteArray bytes = file.read(kMaxPlaylistBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return {{}, 0, QStringLiteral("The playlist could not be read: %1").arg(file.errorString())};
  if (bytes.size() > kMaxPlaylistBytes)
    return {
        {}, 0, QStringLiteral("The playlist is too large (at most %1 MiB).").arg(kMaxPlaylistBytes / (1024 * 1024))};
  // ASX, XSPF, ASF reference and RAM files through the metafile reader: each entry becomes one
  // channel at its first address (a nested metafile's address plays as it is).
  const MetafileReadResult meta = readMetafile(bytes, {QString(), QUrl::fromLocalFile(path).toString()});
  if (meta.isMetafile() && meta.kind != MetafileKind::Pls && meta.kind != MetafileKind::M3u) {
    PlaylistReadResult result;
    result.skipped = meta.skipped;
    for (const MetafileEntry& entry : meta.entries) {
      const QByteArray url =
          cleanUrl(entry.addresses.isEmpty() ? entry.nested.toUtf8() : entry.addresses.front().toUtf8());
      if (url.isEmpty()) {
        ++result.skipped;
        continue;
      }
      result.entries.push_back(makeEntry(entry.title.isEmpty() ? meta.title : entry.title, url, {}));
    }
    return result;
  }
  return parsePlaylist(bytes);
}

QByteArray writeM3u(const std::vector<PlaylistEntry>& entries) {
  QByteArray out = "#EXTM3U\n";
  for (const PlaylistEntry& entry : entries) {
    out += "#EXTINF:-1";
    if (!entry.group.isEmpty()) {
      QString group = entry.group;
      group.replace(QLatin1Char('"'), QLatin1Char('\''));
      out += " group-title=\"" + group.toUtf8() + '"';
    }
    QString name = entry.name;
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    out += ',' + name.toUtf8() + '\n' + entry.url + '\n';
  }
  return out;
}
