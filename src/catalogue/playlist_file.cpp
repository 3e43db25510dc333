#include "catalogue/playlist_file.h"

#include "catalogue/explode.h"
#include "catalogue/metafile.h"
#include "catalogue/model.h"
#include "catalogue/text_codec.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

namespace {

QString notAPlaylistText() { return QCoreApplication::translate("PlaylistFile", "This file is not a playlist."); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool startsWithNoCase(QByteArrayView text, QByteArrayView prefix) {
  return text.size() >= prefix.size() && text.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

bool equalsNoCase(QByteArrayView a, QByteArrayView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Names go into userdef.dat, whose fields are "|"-separated lines: no separators, no control
// characters, at most the bounded length.
QString cleanName(const QString& raw) {
  // Most names need nothing done: share them as they are.
  bool clean = raw.size() * 3 <= kMaxNameBytes;
  for (qsizetype i = 0; clean && i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c == QLatin1Char(' '))
      clean = i > 0 && i + 1 < raw.size() && raw[i - 1] != QLatin1Char(' ');
    else
      clean = c.unicode() > 0x20 && c.unicode() != 0x7f && c != QLatin1Char('|') && !c.isSpace();
  }
  if (clean) return raw;
  QString name = raw;
  for (QChar& c : name)
    if (c == QLatin1Char('|') || c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  name = name.simplified();
  const QByteArray bytes = cutBounded(name.toUtf8(), kMaxNameBytes);
  // A cut after a blank would leave one at the end, which reading the name again drops.
  return QString::fromUtf8(bytes).trimmed();
}

// "scheme://" and at least one more character.
bool hasScheme(QByteArrayView url) {
  const auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (url.isEmpty() || !alpha(url[0])) return false;
  qsizetype i = 1;
  while (i < url.size() &&
         (alpha(url[i]) || (url[i] >= '0' && url[i] <= '9') || url[i] == '+' || url[i] == '.' || url[i] == '-'))
    ++i;
  return url.size() > i + 3 && url.sliced(i).startsWith("://");
}

// The address when it is an absolute network address that a user channel can hold; else empty.
QByteArray cleanUrl(QByteArrayView line) {
  const QByteArrayView url = line.trimmed();
  if (url.isEmpty() || url.size() > kMaxPlaylistLineBytes) return {};
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f || c == '|') return {};
  if (!hasScheme(url) || startsWithNoCase(url, "file:")) return {};
  return url.toByteArray();
}

// --- request headers -----------------------------------------------------------------------------

// An HTTP header name (RFC 9110 token).
bool isHeaderName(QByteArrayView name) {
  if (name.isEmpty() || name.size() > 256) return false;
  for (char c : name) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum && !QByteArrayView("!#$%&'*+-.^_`|~").contains(c)) return false;
  }
  return true;
}

// Adds a header the entry's lines give. The first value given for a name counts; a value with
// control characters (a line break would smuggle in a header of its own) or over the bound is
// dropped, and so is any header past the bound.
void addHeader(StreamHeaders& headers, QByteArrayView name, QByteArrayView value) {
  name = name.trimmed();
  value = value.trimmed();
  if (!isHeaderName(name) || value.isEmpty() || value.size() > kMaxPlaylistAttributeBytes) return;
  for (char c : value)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f) return;
  if (equalsNoCase(name, "User-Agent")) {
    if (headers.userAgent.isEmpty()) headers.userAgent = value.toByteArray();
  } else if (equalsNoCase(name, "Referer") || equalsNoCase(name, "Referrer")) {
    if (headers.referrer.isEmpty()) headers.referrer = value.toByteArray();
  } else if (headers.others.size() < kMaxPlaylistAttributes) {
    for (const auto& [known, knownValue] : headers.others)
      if (equalsNoCase(known, name)) return;
    headers.others.append({name.toByteArray(), value.toByteArray()});
  }
}

// "User-Agent=a%20b&Referer=..." (Kodi's form, percent-encoded); returns how many name=value
// pairs it held, whether or not each was usable.
int addHeaderPairs(StreamHeaders& headers, QByteArrayView text) {
  int pairs = 0;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf('&', start);
    if (end < 0) end = text.size();
    const QByteArrayView pair = text.sliced(start, end - start);
    const qsizetype equals = pair.indexOf('=');
    if (equals > 0) {
      ++pairs;
      addHeader(headers, QByteArray::fromPercentEncoding(pair.first(equals).toByteArray()),
                QByteArray::fromPercentEncoding(pair.sliced(equals + 1).toByteArray()));
    }
    start = end + 1;
  }
  return pairs;
}

void appendUtf8(QByteArray& out, char32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Four hex digits at p, or -1.
int hex4(const char* p, const char* end) {
  if (end - p < 4) return -1;
  int value = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hexValue(p[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// A JSON string whose opening quote p has passed, as UTF-8; p ends after the closing quote.
bool readJsonString(const char*& p, const char* end, QByteArray& out) {
  out.clear();
  while (p < end) {
    const char c = *p++;
    if (c == '"') return true;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (p == end) return false;
    const char escape = *p++;
    switch (escape) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        int unit = hex4(p, end);
        if (unit < 0) return false;
        p += 4;
        char32_t code = char32_t(unit);
        if (unit >= 0xD800 && unit < 0xDC00 && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
          const int low = hex4(p + 2, end);
          if (low >= 0xDC00 && low < 0xE000) {
            code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
            p += 6;
          }
        }
        if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;
        appendUtf8(out, code);
        break;
      }
      default: out += escape;  // \" \\ \/ and anything unknown stand for themselves
    }
  }
  return false;
}

// TiviMate's #EXTHTTP:{"User-Agent":"...","Cookie":"..."}: an object of strings, read in order
// (a parser into QJsonObject would sort the names). Reading stops at anything else.
void addJsonHeaders(StreamHeaders& headers, QByteArrayView text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto skipSpace = [&] {
    while (p < end && (isBlank(*p) || *p == '\r' || *p == '\n')) ++p;
  };
  skipSpace();
  if (p == end || *p++ != '{') return;
  QByteArray name, value;
  for (int count = 0; count <= kMaxPlaylistAttributes; ++count) {
    skipSpace();
    if (p == end || *p++ != '"' || !readJsonString(p, end, name)) return;
    skipSpace();
    if (p == end || *p++ != ':') return;
    skipSpace();
    if (p == end || *p++ != '"' || !readJsonString(p, end, value)) return;
    addHeader(headers, name, value);
    skipSpace();
    if (p == end || *p++ != ',') return;
  }
}

// --- #EXTINF and #EXTM3U attributes ------------------------------------------------------------

// Reads `name="value"` (or 'value', or an unquoted value) attributes up to the first comma
// outside them and calls take(name, value) for each, at most kMaxPlaylistAttributes of them
// and none longer than maxValue. Returns what follows that comma (the title). When a quote is
// never closed, the attribute is dropped and the title is what follows the line's last comma.
// Each byte is looked at a bounded number of times.
template <typename Take>
QByteArrayView scanAttributes(QByteArrayView text, qsizetype maxValue, Take take) {
  const char* p = text.data();
  const char* const end = p + text.size();
  int count = 0;
  while (true) {
    while (p < end && isBlank(*p)) ++p;
    if (p == end) return {};
    if (*p == ',') return QByteArrayView(p + 1, end);
    const char* const nameStart = p;
    while (p < end && !isBlank(*p) && *p != ',' && *p != '=') ++p;
    const QByteArrayView name(nameStart, p);
    if (p == end || *p != '=') continue;  // a word without a value: not an attribute
    ++p;
    QByteArrayView value;
    if (p < end && (*p == '"' || *p == '\'')) {
      const char quote = *p++;
      const char* const close = static_cast<const char*>(std::memchr(p, quote, static_cast<size_t>(end - p)));
      if (!close) {
        const QByteArrayView rest(p, end);
        const qsizetype comma = rest.lastIndexOf(',');
        return comma >= 0 ? rest.sliced(comma + 1) : QByteArrayView();
      }
      value = QByteArrayView(p, close);
      p = close + 1;
    } else {
      const char* const valueStart = p;
      while (p < end && !isBlank(*p) && *p != ',') ++p;
      value = QByteArrayView(valueStart, p);
    }
    if (!name.isEmpty() && count < kMaxPlaylistAttributes) {
      ++count;
      if (value.size() <= maxValue) take(name, value);
    }
  }
}

// An attribute or tag name in lower case, when it is short enough to be one we know; "" otherwise.
// (One small copy instead of a case-insensitive comparison with each known name.)
struct LowerName {
  char text[24];
  qsizetype size = 0;
  explicit LowerName(QByteArrayView name) {
    if (name.size() > qsizetype(sizeof(text))) return;
    for (char c : name) text[size++] = (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
  }
  bool operator==(QByteArrayView known) const {
    return known.size() == size && std::memcmp(text, known.data(), size) == 0;
  }
};

void setOnce(QString& field, QByteArrayView value) {
  if (!field.isEmpty()) return;
  field = decodeText(value).trimmed();
  // Windows-1252 bytes grow in UTF-8: the bound holds for the text as it is written back.
  if (field.size() > kMaxPlaylistAttributeBytes / 3 && field.toUtf8().size() > kMaxPlaylistAttributeBytes)
    field.clear();
}

// "#EXTINF:-1 tvg-id="x" group-title="News, Sport",Channel name" after "#EXTINF:": the title,
// and the entry's attributes from this line (an earlier #EXTINF's are replaced; headers and
// options, which may come before it, stay).
QString readExtinf(QByteArrayView text, ChannelAttributes& attributes) {
  attributes.tvgId.clear();
  attributes.tvgName.clear();
  attributes.tvgLogo.clear();
  attributes.groupTitle.clear();
  attributes.tvgCountry.clear();
  attributes.tvgLanguage.clear();
  // The duration first, unless a list leaves it out and starts with an attribute.
  qsizetype start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  qsizetype stop = start;
  while (stop < text.size() && !isBlank(text[stop]) && text[stop] != ',') ++stop;
  if (!text.sliced(start, stop - start).contains('=')) start = stop;
  const QByteArrayView title =
      scanAttributes(text.sliced(start), kMaxPlaylistAttributeBytes, [&](QByteArrayView name, QByteArrayView value) {
        const LowerName key(name);
        if (key == "tvg-id")
          setOnce(attributes.tvgId, value);
        else if (key == "tvg-name")
          setOnce(attributes.tvgName, value);
        else if (key == "tvg-logo")
          setOnce(attributes.tvgLogo, value);
        else if (key == "group-title")
          setOnce(attributes.groupTitle, value);
        else if (key == "tvg-country")
          setOnce(attributes.tvgCountry, value);
        else if (key == "tvg-language")
          setOnce(attributes.tvgLanguage, value);
      });
  return decodeText(title.trimmed());
}

// The guide address of an "#EXTM3U x-tvg-url=..." header (url-tvg and tvg-url in other lists).
QString readGuideUrl(QByteArrayView attributes) {
  QString xTvgUrl, urlTvg, tvgUrl;
  scanAttributes(attributes, kMaxPlaylistLineBytes, [&](QByteArrayView name, QByteArrayView value) {
    if (equalsNoCase(name, "x-tvg-url"))
      setOnce(xTvgUrl, value);
    else if (equalsNoCase(name, "url-tvg"))
      setOnce(urlTvg, value);
    else if (equalsNoCase(name, "tvg-url"))
      setOnce(tvgUrl, value);
  });
  return !xTvgUrl.isEmpty() ? xTvgUrl : !urlTvg.isEmpty() ? urlTvg : tvgUrl;
}

// "#EXTVLCOPT:" options: the user agent and referrer become headers, the rest is kept as it is.
void readVlcOption(QByteArrayView option, ChannelAttributes& attributes) {
  option = option.trimmed();
  if (option.isEmpty() || option.size() > kMaxPlaylistAttributeBytes) return;
  for (const QByteArrayView prefix :
       {QByteArrayView("http-user-agent="), QByteArrayView("http-referrer="), QByteArrayView("http-referer=")}) {
    if (startsWithNoCase(option, prefix)) {
      addHeader(attributes.headers, prefix.startsWith("http-user") ? "User-Agent" : "Referer",
                option.sliced(prefix.size()));
      return;
    }
  }
  if (attributes.playerOptions.size() < kMaxPlaylistAttributes) attributes.playerOptions.append(decodeText(option));
}

// "#KODIPROP:inputstream.adaptive.stream_headers=User-Agent=...&Referer=..." (and common_headers).
void readKodiProperty(QByteArrayView property, StreamHeaders& headers) {
  property = property.trimmed();
  for (const QByteArrayView prefix : {QByteArrayView("inputstream.adaptive.stream_headers="),
                                      QByteArrayView("inputstream.adaptive.common_headers=")}) {
    if (startsWithNoCase(property, prefix)) {
      addHeaderPairs(headers, property.sliced(prefix.size()));
      return;
    }
  }
}

// --- HLS -----------------------------------------------------------------------------------------

// The kind of list an "#EXT-X-" tag belongs to: Channels for a tag either kind may hold.
PlaylistKind hlsKindOfTag(QByteArrayView line) {
  if (!startsWithNoCase(line, "#EXT-X-")) return PlaylistKind::Channels;
  QByteArrayView tag = line.sliced(7);
  const qsizetype colon = tag.indexOf(':');
  if (colon >= 0) tag = tag.first(colon);
  tag = tag.trimmed();
  for (const char* variant : {"STREAM-INF", "I-FRAME-STREAM-INF", "MEDIA", "SESSION-DATA", "SESSION-KEY"})
    if (equalsNoCase(tag, variant)) return PlaylistKind::HlsVariants;
  for (const char* media : {"TARGETDURATION", "MEDIA-SEQUENCE", "DISCONTINUITY-SEQUENCE", "PLAYLIST-TYPE", "ENDLIST",
                            "I-FRAMES-ONLY", "PART-INF"})
    if (equalsNoCase(tag, media)) return PlaylistKind::HlsMedia;
  return PlaylistKind::Channels;
}

PlaylistReadResult hlsResult(PlaylistKind kind) {
  PlaylistReadResult result;
  result.kind = kind;
  result.error =
      kind == PlaylistKind::HlsMedia
          ? QCoreApplication::translate(
                "PlaylistFile", "This is an HLS media playlist (the segments of one stream), not a list of channels.")
          : QCoreApplication::translate(
                "PlaylistFile",
                "This is an HLS variant playlist (one stream in several qualities), not a list of channels.");
  return result;
}

// --- the two formats -----------------------------------------------------------------------------

// Entries mostly repeat their neighbour's group, country, language and headers, and their guide
// name is mostly their title: one shared copy of each keeps a large list's memory down.
template <typename Text>
void share(Text& text, const Text& same) {
  if (!text.isEmpty() && text == same) text = same;
}

void shareRepeats(ChannelAttributes& attributes, const ChannelAttributes& previous) {
  share(attributes.groupTitle, previous.groupTitle);
  share(attributes.tvgCountry, previous.tvgCountry);
  share(attributes.tvgLanguage, previous.tvgLanguage);
  share(attributes.headers.userAgent, previous.headers.userAgent);
  share(attributes.headers.referrer, previous.headers.referrer);
}

PlaylistEntry makeEntry(const QString& name, const QByteArray& url, const QString& group,
                        ChannelAttributes attributes = {}) {
  QString cleaned = cleanName(name);
  if (cleaned.isEmpty()) cleaned = cleanName(attributes.tvgName);
  share(cleaned, attributes.tvgName);
  if (cleaned.isEmpty()) cleaned = cleanName(QString::fromLatin1(url));
  return {cleaned, url, cleanName(group), std::move(attributes)};
}

// How many lines look like an address (a scheme and "://"), at most kMaxPlaylistEntries: room
// for the entries made once, not regrown (an entry is a few hundred bytes).
qsizetype countAddressLines(QByteArrayView text) {
  qsizetype count = 0;
  LineReader reader(text);
  QByteArrayView line;
  while (count < kMaxPlaylistEntries && reader.next(line)) {
    line = line.trimmed();
    if (!line.isEmpty() && line[0] != '#' && hasScheme(line.first(std::min<qsizetype>(line.size(), 40)))) ++count;
  }
  return count;
}

PlaylistReadResult parseM3u(QByteArrayView text) {
  PlaylistReadResult result;
  result.entries.reserve(size_t(countAddressLines(text)));
  bool headerSeen = false;
  // What the lines since the last address say about the next one.
  QString title, extgrp;
  ChannelAttributes attributes;
  const auto forget = [&] {
    title.clear();
    extgrp.clear();
    attributes = {};
  };
  LineReader reader(text);
  QByteArrayView raw;
  while (reader.next(raw)) {
    if (raw.size() > kMaxPlaylistLineBytes) {
      if (!raw.startsWith("#")) ++result.skipped;
      forget();
      continue;
    }
    const QByteArrayView line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (line[0] == '#') {
      // The tag: up to the colon, or the whole word for "#EXTM3U".
      qsizetype tagEnd = 1;
      while (tagEnd < line.size() && tagEnd <= 24 && line[tagEnd] != ':' && !isBlank(line[tagEnd])) ++tagEnd;
      const LowerName tag(line.first(tagEnd));
      const QByteArrayView rest = line.sliced(std::min(tagEnd + 1, line.size()));
      if (tag == "#extinf") {
        title = readExtinf(rest, attributes);
      } else if (tag == "#extgrp") {
        const QByteArrayView group = rest.trimmed();
        extgrp = group.size() <= kMaxPlaylistAttributeBytes ? decodeText(group) : QString();
      } else if (tag == "#extvlcopt") {
        readVlcOption(rest, attributes);
      } else if (tag == "#exthttp") {
        addJsonHeaders(attributes.headers, rest);
      } else if (tag == "#kodiprop") {
        readKodiProperty(rest, attributes.headers);
      } else if (tag == "#extm3u") {
        if (!headerSeen) result.guideUrl = readGuideUrl(rest);
        headerSeen = true;
      } else if (const PlaylistKind hls = hlsKindOfTag(line); hls != PlaylistKind::Channels) {
        return hlsResult(hls);
      }
      continue;
    }
    // Kodi's "address|User-Agent=...&Referer=...": the headers follow the address.
    const qsizetype bar = line.indexOf('|');
    QByteArray url = cleanUrl(bar >= 0 ? line.first(bar) : line);
    if (!url.isEmpty() && bar >= 0 && addHeaderPairs(attributes.headers, line.sliced(bar + 1)) == 0) url.clear();
    if (url.isEmpty() || result.entries.size() >= size_t(kMaxPlaylistEntries)) {
      ++result.skipped;
    } else {
      // #EXTGRP names the group of the next entry only, unless its #EXTINF names one.
      if (attributes.groupTitle.isEmpty()) attributes.groupTitle = extgrp;
      if (!result.entries.empty()) shareRepeats(attributes, result.entries.back().attributes);
      const QString group = attributes.groupTitle;
      result.entries.push_back(makeEntry(title, url, group, std::move(attributes)));
    }
    forget();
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
    if (result.entries.size() >= size_t(kMaxPlaylistEntries)) {
      ++result.skipped;
      continue;
    }
    result.entries.push_back(makeEntry(entry.title, entry.url, {}));
  }
  return result;
}

// --- encodings -----------------------------------------------------------------------------------

// UTF-16 by its byte order mark, or without one when the start is plainly UTF-16 text: the
// high byte of most characters zero (playlists are mostly ASCII), the low byte never. NUL bytes
// in any other pattern make binary data.
std::optional<QStringDecoder::Encoding> utf16Encoding(QByteArrayView& bytes) {
  if (bytes.startsWith("\xFF\xFE")) {
    bytes = bytes.sliced(2);
    return QStringDecoder::Utf16LE;
  }
  if (bytes.startsWith("\xFE\xFF")) {
    bytes = bytes.sliced(2);
    return QStringDecoder::Utf16BE;
  }
  const qsizetype pairs = std::min<qsizetype>(bytes.size(), 1024) / 2;
  if (pairs < 2) return std::nullopt;
  qsizetype evenZeros = 0, oddZeros = 0;
  for (qsizetype i = 0; i < pairs; ++i) {
    evenZeros += bytes[2 * i] == '\0';
    oddZeros += bytes[2 * i + 1] == '\0';
  }
  if (evenZeros == 0 && oddZeros * 2 >= pairs) return QStringDecoder::Utf16LE;
  if (oddZeros == 0 && evenZeros * 2 >= pairs) return QStringDecoder::Utf16BE;
  return std::nullopt;
}

bool startsWithM3uHeader(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  return startsWithNoCase(bytes.trimmed(), "#EXTM3U");
}

// Appends text kept on its line (and, for a quoted value, out of its quotes).
void appendOneLine(QByteArray& out, QByteArrayView text, bool quoted = false) {
  const qsizetype start = out.size();
  out += text;
  for (char* c = out.data() + start; c != out.data() + out.size(); ++c) {
    if (*c == '\n' || *c == '\r')
      *c = ' ';
    else if (quoted && *c == '"')
      *c = '\'';
  }
}

void appendAttribute(QByteArray& out, QByteArrayView name, const QString& value) {
  if (value.isEmpty()) return;
  out += ' ';
  out += name;
  out += "=\"";
  appendOneLine(out, value.toUtf8(), true);
  out += '"';
}

void appendLine(QByteArray& out, QByteArrayView prefix, QByteArrayView text) {
  out += prefix;
  appendOneLine(out, text);
  out += '\n';
}

void appendJsonString(QByteArray& out, QByteArrayView text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

PlaylistReadResult parsePlaylist(QByteArrayView bytes) {
  QByteArray utf8;
  if (const auto encoding = utf16Encoding(bytes)) {
    QStringDecoder decoder(*encoding, QStringDecoder::Flag::Stateless);
    utf8 = QString(decoder.decode(bytes.first(bytes.size() & ~qsizetype(1)))).toUtf8();
    bytes = utf8;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
  if (bytes.contains('\0')) return {{}, 0, notAPlaylistText()};
  LineReader reader(bytes);
  QByteArrayView line;
  while (reader.next(line)) {
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    if (trimmed.compare("[playlist]", Qt::CaseInsensitive) == 0) return parsePls(splitLines(bytes));
    break;
  }
  return parseM3u(bytes);
}

PlaylistReadResult readPlaylistFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{},
            0,
            QCoreApplication::translate("PlaylistFile", "The playlist could not be read: %1").arg(file.errorString())};
  if (file.size() > kMaxPlaylistBytes)
    return {{},
            0,
            QCoreApplication::translate("PlaylistFile", "The playlist is too large (%1 MiB; at most %2 MiB).")
                .arg(file.size() / (1024 * 1024))
                .arg(kMaxPlaylistBytes / (1024 * 1024))};
  // Special files report no size; reading one byte past the cap tells them apart.
  const QByteArray bytes = file.read(kMaxPlaylistBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return {{},
            0,
            QCoreApplication::translate("PlaylistFile", "The playlist could not be read: %1").arg(file.errorString())};
  if (bytes.size() > kMaxPlaylistBytes)
    return {{},
            0,
            QCoreApplication::translate("PlaylistFile", "The playlist is too large (at most %1 MiB).")
                .arg(kMaxPlaylistBytes / (1024 * 1024))};
  if (startsWithM3uHeader(bytes)) return parsePlaylist(bytes);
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

QByteArray writeM3u(const std::vector<PlaylistEntry>& entries, const QString& guideUrl) {
  // Room for all of it at once: a list of 100,000 is tens of MiB, and growing it step by step
  // copies it over and over.
  qsizetype estimate = 64 + guideUrl.size();
  for (const PlaylistEntry& entry : entries) {
    const ChannelAttributes& a = entry.attributes;
    estimate += 160 + entry.name.size() + entry.url.size() + entry.group.size() + a.tvgId.size() + a.tvgName.size() +
                a.tvgLogo.size() + a.groupTitle.size() + a.tvgCountry.size() + a.tvgLanguage.size() +
                a.headers.userAgent.size() + a.headers.referrer.size();
    for (const auto& [name, value] : a.headers.others) estimate += 8 + name.size() + value.size();
    for (const QString& option : a.playerOptions) estimate += 12 + option.size();
  }
  QByteArray out;
  out.reserve(estimate);
  out += "#EXTM3U";
  appendAttribute(out, "x-tvg-url", guideUrl);
  out += '\n';
  for (const PlaylistEntry& entry : entries) {
    const ChannelAttributes& attributes = entry.attributes;
    out += "#EXTINF:-1";
    appendAttribute(out, "tvg-id", attributes.tvgId);
    appendAttribute(out, "tvg-name", attributes.tvgName);
    appendAttribute(out, "tvg-logo", attributes.tvgLogo);
    appendAttribute(out, "tvg-country", attributes.tvgCountry);
    appendAttribute(out, "tvg-language", attributes.tvgLanguage);
    appendAttribute(out, "group-title", attributes.groupTitle.isEmpty() ? entry.group : attributes.groupTitle);
    appendLine(out, ",", entry.name.toUtf8());
    const StreamHeaders& headers = attributes.headers;
    if (!headers.userAgent.isEmpty()) appendLine(out, "#EXTVLCOPT:http-user-agent=", headers.userAgent);
    if (!headers.referrer.isEmpty()) appendLine(out, "#EXTVLCOPT:http-referrer=", headers.referrer);
    for (const QString& option : attributes.playerOptions) appendLine(out, "#EXTVLCOPT:", option.toUtf8());
    if (!headers.others.isEmpty()) {
      out += "#EXTHTTP:{";
      for (qsizetype i = 0; i < headers.others.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonString(out, headers.others[i].first);
        out += ':';
        appendJsonString(out, headers.others[i].second);
      }
      out += "}\n";
    }
    out += entry.url;
    out += '\n';
  }
  return out;
}
