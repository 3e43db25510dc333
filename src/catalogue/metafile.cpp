/*
 * Turns the body of a network response that may be a playlist-like metafile into entries of stream
 * addresses. readMetafile first turns away empty, binary and oversized bodies, decodes UTF-16 by
 * its byte-order mark or other bytes through decodeText, then chooses a reader. Markup is made
 * well-formed by tolerantMarkup and walked with QXmlStreamReader as ASX or XSPF. Line formats are
 * told apart by their first non-blank line and by the content-type and extension hints: ASF
 * reference, PLS and M3U through parsePlaylist, and RAM. Every reader adds through addAddress and
 * addEntry, which clean addresses, cap mirrors and entries, and count what they drop.
 */
#include "catalogue/metafile.h"

#include "catalogue/explode.h"
#include "catalogue/playlist_file.h"
#include "catalogue/stream_address.h"
#include "catalogue/text_codec.h"

#include <QCoreApplication>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

namespace {

// How much of the start decides between text and binary.
constexpr qsizetype kSniffBytes = 4096;

// A result with only kind and error set; its entries stay empty.
MetafileReadResult notMetafile(MetafileKind kind, const QString& error) {
  MetafileReadResult result;
  result.kind = kind;
  result.error = error;
  return result;
}

// Media data is full of control bytes; text of any code page has next to none.
bool looksBinary(QByteArrayView head) {
  // Any NUL decides at once. Otherwise the head is binary when control bytes other than tab, LF,
  // CR and FF (DEL counts) make up more than 1%. Example: a 4096-byte head with 41 such bytes
  // gives 4100 > 4096, binary; with 40 it is text.
  int control = 0;
  for (char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return true;
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7f) ++control;
  }
  return control * 100 > head.size();
}

QString lowerExtension(const QString& url) {
  const QString path = QUrl(url).path();
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0) return {};
  return path.mid(dot + 1).toLower();
}

// Drops parameters: "Audio/X-MPEGURL; charset=utf-8" gives "audio/x-mpegurl".
QString lowerType(const QString& contentType) {
  return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// A usable address from an href or a line: trimmed, relative ones resolved against the
// metafile's URL, blanks encoded; "" unless it is a network address within the line bound.
QString cleanAddress(QStringView raw, const QString& base) {
  // The length bound is checked again at the end because encoding blanks and resolving can
  // lengthen the address. One control character rejects the whole address.
  QString address = raw.trimmed().toString();
  if (address.isEmpty() || address.size() > kMaxPlaylistLineBytes) return {};
  address.replace(QLatin1Char(' '), QLatin1String("%20"));
  for (QChar c : address)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return {};
  // An address without "://" is resolved only against an absolute base. With an empty base it goes
  // on unchanged to the network-address test.
  if (!address.contains(QLatin1String("://")) && !base.isEmpty()) {
    const QUrl baseUrl(base);
    if (!baseUrl.isValid() || baseUrl.isRelative()) return {};
    address = baseUrl.resolved(QUrl(address)).toString(QUrl::FullyEncoded);
  }
  if (address.size() > kMaxPlaylistLineBytes || !isNetworkStreamAddress(address)) return {};
  return address;
}

// Collapses runs of whitespace, trims, and keeps at most 1024 characters.
QString cleanTitle(const QString& raw) { return raw.simplified().left(1024); }

// Adds an entry unless it is empty or the entry bound is reached.
void addEntry(MetafileReadResult& result, MetafileEntry entry) {
  // An entry with neither addresses nor nested is dropped without counting. One past
  // kMaxMetafileEntries counts in skipped.
  if (entry.addresses.isEmpty() && entry.nested.isEmpty()) return;
  if (int(result.entries.size()) >= kMaxMetafileEntries) {
    ++result.skipped;
    return;
  }
  result.entries.push_back(std::move(entry));
}

void addAddress(MetafileReadResult& result, MetafileEntry& entry, QStringView raw, const QString& base) {
  const QString address = cleanAddress(raw, base);
  // A rejected address and one past kMaxMetafileMirrors each count once in skipped.
  if (address.isEmpty() || entry.addresses.size() >= kMaxMetafileMirrors) {
    ++result.skipped;
    return;
  }
  entry.addresses.append(address);
}

// --- markup ------------------------------------------------------------------------------------

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':'); }
bool isNameChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('-') ||
         c == QLatin1Char('.');
}

// The character ranges XML 1.0 allows. tolerantMarkup drops the others, and appendAmpersand
// escapes a reference to them.
bool validXmlChar(uint code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Text at an "&": a reference XML knows stays, a few HTML names become their characters, and
// anything else (the bare "&" of "a.asp?x=1&y=2") is escaped. No other entity ever exists, so
// nothing expands beyond one character.
void appendAmpersand(QStringView text, qsizetype& i, QString& out) {
  // The name between "&" and ";" must be 1 to 9 characters. Example: "&#x41;" is kept as written.
  // "&NBSP;" becomes U+00A0. "&AMP;" is escaped, because XML names match only in lower case.
  const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i + 1);
  if (semicolon > i + 1 && semicolon - i <= 10) {
    const QStringView name = text.sliced(i + 1, semicolon - i - 1);
    static const QSet<QString> xmlNames = {QStringLiteral("amp"), QStringLiteral("lt"), QStringLiteral("gt"),
                                           QStringLiteral("quot"), QStringLiteral("apos")};
    static const std::map<QString, QChar> htmlNames = {{QStringLiteral("nbsp"), QChar(0xA0)},
                                                       {QStringLiteral("copy"), QChar(0xA9)},
                                                       {QStringLiteral("reg"), QChar(0xAE)}};
    bool keep = xmlNames.contains(name.toString());
    if (!keep && name.startsWith(QLatin1Char('#'))) {
      bool ok = false;
      const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
      // An empty number, as in "&#;" or "&#x;", fails toUInt and falls through to the escape.
      const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
      keep = ok && validXmlChar(code);
    }
    if (keep) {
      out += text.sliced(i, semicolon - i + 1);
      i = semicolon + 1;
      return;
    }
    const auto html = htmlNames.find(name.toString().toLower());
    if (html != htmlNames.end()) {
      out += html->second;
      i = semicolon + 1;
      return;
    }
  }
  // Only the "&" is escaped; i moves one place, so the rest of the would-be reference is copied as
  // plain text.
  out += QLatin1String("&amp;");
  ++i;
}

// Elements of ASX that hold nothing, often written without their closing "/".
bool isEmptyElement(const QString& name) {
  // appendTag always writes these start tags self-closed and drops their end tags, so input with
  // or without a closing tag parses the same.
  static const QSet<QString> names = {QStringLiteral("ref"),   QStringLiteral("entryref"), QStringLiteral("base"),
                                      QStringLiteral("param"), QStringLiteral("logurl"),   QStringLiteral("moreinfo")};
  return names.contains(name);
}

// The value is written between double quotes, so '"' and '<' are escaped here. A '"' inside a
// single-quoted value therefore survives.
void appendAttributeValue(QStringView value, QString& out) {
  for (qsizetype i = 0; i < value.size();) {
    const QChar c = value[i];
    if (c == QLatin1Char('&')) {
      appendAmpersand(value, i, out);
      continue;
    }
    if (c == QLatin1Char('<'))
      out += QLatin1String("&lt;");
    else if (c == QLatin1Char('"'))
      out += QLatin1String("&quot;");
    else
      out += c;
    ++i;
  }
}

// One start or end tag from text[i] == '<'; names lower-cased, values quoted and escaped,
// duplicate attributes dropped.
void appendTag(QStringView text, qsizetype& i, QString& out) {
  // The caller enters only when a name start, or "/" and a name start, follows the '<', so text[i
  // + 1] exists.
  const qsizetype n = text.size();
  qsizetype j = i + 1;
  const bool closing = text[j] == QLatin1Char('/');
  if (closing) ++j;
  const qsizetype nameStart = j;
  while (j < n && isNameChar(text[j])) ++j;
  const QString name = text.sliced(nameStart, j - nameStart).toString().toLower();
  // Whatever lies between the name and '>' of an end tag is dropped; with no '>', the tag runs to
  // the end of the text.
  if (closing) {
    const qsizetype end = text.indexOf(QLatin1Char('>'), j);
    i = end < 0 ? n : end + 1;
    if (!isEmptyElement(name)) out += QLatin1String("</") + name + QLatin1Char('>');
    return;
  }
  out += QLatin1Char('<') + name;
  QSet<QString> seen;
  bool selfClosed = false;
  while (j < n) {
    const QChar c = text[j];
    if (c == QLatin1Char('>')) {
      ++j;
      break;
    }
    if (c == QLatin1Char('/') && j + 1 < n && text[j + 1] == QLatin1Char('>')) {
      selfClosed = true;
      j += 2;
      break;
    }
    // A character that cannot start a name is skipped on its own, so the loop always moves
    // forward.
    if (!isNameStart(c)) {
      ++j;  // blanks and stray characters
      continue;
    }
    const qsizetype attrStart = j;
    while (j < n && isNameChar(text[j])) ++j;
    const QString attr = text.sliced(attrStart, j - attrStart).toString().toLower();
    qsizetype k = j;
    while (k < n && text[k].isSpace()) ++k;
    QStringView value;
    if (k < n && text[k] == QLatin1Char('=')) {
      ++k;
      while (k < n && text[k].isSpace()) ++k;
      // A quoted value runs to the matching quote. An unterminated quote takes the rest of the
      // text as the value and ends the tag there.
      if (k < n && (text[k] == QLatin1Char('"') || text[k] == QLatin1Char('\''))) {
        const QChar quote = text[k];
        qsizetype end = text.indexOf(quote, k + 1);
        if (end < 0) end = n;
        value = text.sliced(k + 1, end - k - 1);
        j = std::min(end + 1, n);
      } else {
        qsizetype end = k;
        while (end < n && !text[end].isSpace() && text[end] != QLatin1Char('>')) ++end;
        value = text.sliced(k, end - k);
        j = end;
      }
    } else {
      // A bare attribute gets its own name as value: "<ref noscale>" gives noscale="noscale".
      value = QStringView(attr);
    }
    // Prefixed attributes other than xmlns: declarations are dropped. For a repeated attribute the
    // first one wins.
    if (attr.contains(QLatin1Char(':')) && !attr.startsWith(QLatin1String("xmlns:"))) continue;
    if (seen.contains(attr)) continue;
    seen.insert(attr);
    out += QLatin1Char(' ') + attr + QLatin1String("=\"");
    appendAttributeValue(value, out);
    out += QLatin1Char('"');
  }
  i = j;
  out += selfClosed || isEmptyElement(name) ? QLatin1String("/>") : QLatin1String(">");
}

// Turns markup as found in the wild into something QXmlStreamReader reads: names lower-cased,
// bare "&" and "<" escaped, attribute values quoted, comments, declarations, processing
// instructions and any DOCTYPE (so no DTD and no entity of its own) left out.
QString tolerantMarkup(QStringView text) {
  QString out;
  // An eighth extra room for the longer escapes.
  out.reserve(text.size() + text.size() / 8);
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto skipPast = [&](QLatin1StringView end) {
    const qsizetype at = text.indexOf(end, i);
    i = at < 0 ? n : at + end.size();
  };
  while (i < n) {
    const QChar c = text[i];
    if (c == QLatin1Char('&')) {
      appendAmpersand(text, i, out);
      continue;
    }
    // Outside tags '>' is escaped; characters XML does not allow are dropped, while surrogate
    // units pass so that pairs stay whole.
    if (c != QLatin1Char('<')) {
      if (c == QLatin1Char('>'))
        out += QLatin1String("&gt;");
      else if (validXmlChar(c.unicode()) || c.isSurrogate())
        out += c;
      ++i;
      continue;
    }
    const QStringView rest = text.sliced(i);
    if (rest.startsWith(QLatin1String("<!--"))) {
      skipPast(QLatin1StringView("-->"));
    } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
      // CDATA is copied verbatim. An unterminated section is closed at the end of the text.
      const qsizetype end = text.indexOf(QLatin1String("]]>"), i);
      const qsizetype stop = end < 0 ? n : end + 3;
      out += text.sliced(i, stop - i);
      if (end < 0) out += QLatin1String("]]>");
      i = stop;
    } else if (rest.startsWith(QLatin1String("<?"))) {
      skipPast(QLatin1StringView("?>"));
    } else if (rest.startsWith(QLatin1String("<!"))) {
      // A DOCTYPE's internal subset ends with "]>".
      const qsizetype close = text.indexOf(QLatin1Char('>'), i);
      const qsizetype bracket = text.indexOf(QLatin1Char('['), i);
      // A '[' before the first '>' opens an internal subset, which is skipped through "]>".
      // Otherwise the declaration ends at its first '>'.
      if (bracket >= 0 && (close < 0 || bracket < close))
        skipPast(QLatin1StringView("]>"));
      else
        i = close < 0 ? n : close + 1;
    } else if (rest.size() > 1 &&
               (isNameStart(rest[1]) || (rest[1] == QLatin1Char('/') && rest.size() > 2 && isNameStart(rest[2])))) {
      // Anything else after '<', as in "a < b" or "<3", is escaped.
      appendTag(text, i, out);
    } else {
      out += QLatin1String("&lt;");
      ++i;
    }
  }
  return out;
}

// The name of the first element, lower-cased, and whether a DOCTYPE names HTML.
QString firstElementName(QStringView text, bool& htmlDoctype) {
  // Looks only at the first 64 KiB. Comments, processing instructions and declarations are
  // skipped; any text before the root gives "". A prefix is dropped: "<asx:ASX>" gives "asx".
  // "<!DOCTYPE html" sets htmlDoctype, since "<!doctype" is 9 characters.
  htmlDoctype = false;
  qsizetype i = 0;
  const qsizetype n = std::min<qsizetype>(text.size(), 64 * 1024);
  while (i < n) {
    while (i < n && text[i].isSpace()) ++i;
    if (i >= n || text[i] != QLatin1Char('<')) return {};
    const QStringView rest = text.sliced(i);
    qsizetype end = -1;
    if (rest.startsWith(QLatin1String("<!--"))) {
      end = text.indexOf(QLatin1String("-->"), i);
      if (end >= 0) end += 3;
    } else if (rest.startsWith(QLatin1String("<?"))) {
      end = text.indexOf(QLatin1String("?>"), i);
      if (end >= 0) end += 2;
    } else if (rest.startsWith(QLatin1String("<!"))) {
      if (rest.sliced(2).startsWith(QLatin1String("doctype"), Qt::CaseInsensitive))
        htmlDoctype = rest.sliced(9).trimmed().startsWith(QLatin1String("html"), Qt::CaseInsensitive);
      end = text.indexOf(QLatin1Char('>'), i);
      const qsizetype bracket = text.indexOf(QLatin1Char('['), i);
      if (bracket >= 0 && (end < 0 || bracket < end)) {
        end = text.indexOf(QLatin1String("]>"), i);
        // With a subset, end points at the '>' of "]>", and the step below moves past it.
        if (end >= 0) end += 1;
      }
      if (end >= 0) end += 1;
    } else {
      qsizetype j = i + 1;
      while (j < text.size() && isNameChar(text[j])) ++j;
      QString name = text.sliced(i + 1, j - i - 1).toString().toLower();
      const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
      return colon >= 0 ? name.mid(colon + 1) : name;
    }
    // An unterminated comment, instruction or declaration gives "".
    if (end < 0) return {};
    i = end;
  }
  return {};
}

// Example: "asx:ref" gives "ref".
QString localName(QStringView qualified) {
  const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
  return (colon >= 0 ? qualified.sliced(colon + 1) : qualified).toString();
}

// ASX and XSPF share the walk: an entry ("entry"/"track") gathers addresses ("ref" href /
// "location" text) and a title; ASX also has "entryref" and "abstract", and "ref" outside any
// entry. A document damaged part-way keeps the entries read before the damage.
void readMarkup(QStringView text, bool asx, const QString& base, MetafileReadResult& result, QString& damage) {
  const QString prepared = tolerantMarkup(text);
  QXmlStreamReader xml(prepared);
  xml.setNamespaceProcessing(false);
  xml.setEntityExpansionLimit(64);
  const QString entryName = asx ? QStringLiteral("entry") : QStringLiteral("track");
  MetafileEntry current;
  bool inEntry = false;
  // depth counts open elements. entryDepth is the depth of the entry's start, so only its own end
  // tag closes it, and an inner element of the same name neither starts nor ends an entry.
  int depth = 0;
  int entryDepth = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (inEntry && depth == entryDepth) {
        inEntry = false;
        addEntry(result, std::move(current));
        current = {};
      }
      --depth;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    const QString name = localName(xml.qualifiedName());
    const QString href = xml.attributes().value(QLatin1String("href")).toString();
    if (name == entryName && !inEntry) {
      inEntry = true;
      entryDepth = depth;
    } else if (asx && name == QLatin1String("ref")) {
      if (inEntry) {
        addAddress(result, current, href, base);
      } else {
        // A ref outside any entry becomes an entry with that one address.
        MetafileEntry single;
        addAddress(result, single, href, base);
        addEntry(result, std::move(single));
      }
    } else if (asx && name == QLatin1String("entryref")) {
      // An entryref becomes an entry of its own, built from the cleaned address alone, not a
      // mirror of the current entry.
      const QString address = cleanAddress(href, base);
      if (address.isEmpty())
        ++result.skipped;
      else
        addEntry(result, MetafileEntry{{}, {}, {}, address});
    } else if (!asx && name == QLatin1String("location") && inEntry) {
      const QString location = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      // The end element read here is never seen by the loop, so depth is lowered by hand.
      --depth;  // readElementText consumed the end element
      addAddress(result, current, location, base);
    } else if (name == QLatin1String("title") || (asx && name == QLatin1String("abstract"))) {
      const QString value = cleanTitle(xml.readElementText(QXmlStreamReader::IncludeChildElements));
      --depth;
      if (name == QLatin1String("abstract")) {
        // An abstract outside an entry is dropped.
        if (inEntry) current.abstract = value;
      } else if (inEntry) {
        current.title = value;
      } else if (depth == 1) {
        result.title = value;
      }
    }
  }
  // A document cut off inside an entry keeps that entry.
  if (inEntry) addEntry(result, std::move(current));
  // damage is shown only when no entry was found.
  if (xml.hasError()) damage = xml.errorString();
}

// --- line formats ------------------------------------------------------------------------------

void readAsfReference(const QList<QByteArrayView>& lines, const QString& base, MetafileReadResult& result) {
  // Reads "RefN=address" lines, "ref" in any case, N a non-negative number. The map orders them by
  // N, and a repeated N keeps its last value. "Ref=x" has equals at 3 and is skipped. Lines over
  // the bound are ignored without counting.
  std::map<int, QString> refs;
  for (QByteArrayView raw : lines) {
    if (raw.size() > kMaxPlaylistLineBytes) continue;
    const QByteArrayView line = raw.trimmed();
    const qsizetype equals = line.indexOf('=');
    if (equals <= 3 || !line.first(3).toByteArray().toLower().startsWith("ref")) continue;
    bool ok = false;
    const int number = line.sliced(3, equals - 3).trimmed().toByteArray().toInt(&ok);
    if (ok && number >= 0) refs[number] = decodeText(line.sliced(equals + 1));
  }
  // All Ref lines are mirrors of one stream. An http address here is MMS over HTTP: the server
  // may answer it as plain HTTP, so it is tried as it is and then as mmsh.
  MetafileEntry entry;
  for (const auto& [number, value] : refs) {
    const qsizetype before = entry.addresses.size();
    addAddress(result, entry, value, base);
    if (entry.addresses.size() == before) continue;
    const QString& added = entry.addresses.back();
    if (added.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) && entry.addresses.size() < kMaxMetafileMirrors)
      entry.addresses.append(QLatin1String("mmsh://") + added.mid(7));
  }
  addEntry(result, std::move(entry));
}

// Each non-blank line not starting with "#" is an entry of its own; "--stop--" ends the list. A
// line over the bound counts in skipped.
void readRam(const QList<QByteArrayView>& lines, const QString& base, MetafileReadResult& result) {
  for (QByteArrayView raw : lines) {
    if (raw.size() > kMaxPlaylistLineBytes) {
      ++result.skipped;
      continue;
    }
    const QByteArrayView line = raw.trimmed();
    if (line.isEmpty() || line.startsWith("#")) continue;
    if (line == "--stop--") break;
    MetafileEntry entry;
    addAddress(result, entry, decodeText(line), base);
    addEntry(result, std::move(entry));
  }
}

void readPlaylist(QByteArrayView bytes, MetafileReadResult& result) {
  // The whole body is read again by the playlist reader; its skipped count is added to ours.
  // Addresses are cleaned with no base, so relative ones are not resolved.
  const PlaylistReadResult playlist = parsePlaylist(bytes);
  result.skipped += playlist.skipped;
  for (const PlaylistEntry& item : playlist.entries) {
    MetafileEntry entry;
    addAddress(result, entry, QString::fromUtf8(item.url), {});
    // The playlist reader names an untitled entry by its address; here that is no title.
    if (item.name != QString::fromUtf8(item.url).simplified()) entry.title = item.name;
    addEntry(result, std::move(entry));
  }
}

bool isRamHint(const QString& type, const QString& extension) {
  return type == QLatin1String("audio/x-pn-realaudio") || type == QLatin1String("audio/vnd.rn-realaudio") ||
         type == QLatin1String("application/vnd.rn-realmedia") || extension == QLatin1String("ram") ||
         extension == QLatin1String("rpm");
}

}  // namespace

MetafileReadResult readMetafile(QByteArrayView bytes, const MetafileHints& hints) {
  if (bytes.trimmed().isEmpty())
    return notMetafile(MetafileKind::Empty, QCoreApplication::translate("Metafile", "The response is empty."));
  // A UTF-16 body skips the sniff because its ASCII text is full of NUL bytes. The size test comes
  // after the sniff, so large binary data is reported as binary.
  const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
  if (!utf16 && looksBinary(bytes.first(std::min(bytes.size(), kSniffBytes))))
    return notMetafile(MetafileKind::Binary,
                       QCoreApplication::translate("Metafile", "The response is binary data, not a playlist."));
  if (bytes.size() > kMaxMetafileBytes)
    return notMetafile(MetafileKind::TooLarge,
                       QCoreApplication::translate("Metafile", "The response is larger than %1 MiB and not a stream.")
                           .arg(kMaxMetafileBytes / (1024 * 1024)));

  QString text;
  QByteArray utf8;
  // Decodes UTF-16 by hand from its mark; an odd trailing byte is dropped. Example: FF FE 41 00
  // gives "A". The text is re-encoded as UTF-8 so the line readers, which work on bytes, see the
  // same content.
  if (utf16) {
    const bool little = bytes.startsWith("\xFF\xFE");
    const QByteArrayView body = bytes.sliced(2);
    text.resize(body.size() / 2);
    for (qsizetype k = 0; k < text.size(); ++k) {
      const auto lo = static_cast<unsigned char>(body[2 * k + (little ? 0 : 1)]);
      const auto hi = static_cast<unsigned char>(body[2 * k + (little ? 1 : 0)]);
      text[k] = QChar(char16_t(lo | (hi << 8)));
    }
    utf8 = text.toUtf8();
    bytes = utf8;
  } else {
    // The UTF-8 mark is cut before decoding and line splitting.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    text = decodeText(bytes);
  }

  const QString type = lowerType(hints.contentType);
  const QString extension = lowerExtension(hints.url);
  MetafileReadResult result;
  QString damage;
  const QStringView start = QStringView(text).trimmed();
  if (start.startsWith(QLatin1Char('<'))) {
    bool htmlDoctype = false;
    const QString root = firstElementName(start, htmlDoctype);
    // The root element decides: "asx" gives ASX, "playlist" gives XSPF, an HTML doctype or an
    // html, head or body root gives the web-page error. Any other root is named in the error, cut
    // to 40 characters, or "?" when there is none.
    if (root == QLatin1String("asx")) {
      result.kind = MetafileKind::Asx;
      readMarkup(start, true, hints.url, result, damage);
    } else if (root == QLatin1String("playlist")) {
      result.kind = MetafileKind::Xspf;
      readMarkup(start, false, hints.url, result, damage);
    } else if (htmlDoctype || root == QLatin1String("html") || root == QLatin1String("head") ||
               root == QLatin1String("body")) {
      return notMetafile(
          MetafileKind::Html,
          QCoreApplication::translate("Metafile", "The response is a web page, not a stream or a playlist."));
    } else {
      return notMetafile(
          MetafileKind::Other,
          QCoreApplication::translate("Metafile", "The response is a document (<%1>), not a stream or a playlist.")
              .arg(root.isEmpty() ? QStringLiteral("?") : root.left(40)));
    }
  } else {
    const QList<QByteArrayView> lines = splitLines(bytes);
    QByteArrayView first;
    for (QByteArrayView line : lines) {
      first = line.trimmed();
      if (!first.isEmpty()) break;
    }
    // The whole first non-blank line is compared without regard to case.
    if (first.compare("[reference]", Qt::CaseInsensitive) == 0) {
      result.kind = MetafileKind::AsfReference;
      readAsfReference(lines, hints.url, result);
    } else if (first.compare("[playlist]", Qt::CaseInsensitive) == 0) {
      result.kind = MetafileKind::Pls;
      readPlaylist(bytes, result);
    } else if (!first.startsWith("#EXTM3U") && isRamHint(type, extension)) {
      result.kind = MetafileKind::Ram;
      readRam(lines, hints.url, result);
    } else {
      result.kind = MetafileKind::M3u;
      readPlaylist(bytes, result);
    }
  }

  // Example: an XSPF without usable addresses whose reader stopped on damage gives "The XSPF
  // playlist names no stream address (damage)."
  if (result.entries.empty()) {
    QString error = QCoreApplication::translate("Metafile", "The response names no stream address");
    if (result.kind == MetafileKind::Asx || result.kind == MetafileKind::Xspf)
      error = QCoreApplication::translate("Metafile", "The %1 playlist names no stream address")
                  .arg(metafileKindName(result.kind));
    if (!damage.isEmpty()) error += QStringLiteral(" (%1)").arg(damage);
    // An M3U without usable entries may still be what the engine reads itself (HLS).
    const bool m3u =
        result.kind == MetafileKind::M3u && QStringView(text).trimmed().startsWith(QLatin1String("#EXTM3U"));
    // Only PLS and an M3U that starts with "#EXTM3U" keep their kind. ASX, XSPF, RAM, ASF
    // reference and a headerless M3U all become Other.
    return notMetafile(m3u || result.kind == MetafileKind::Pls ? result.kind : MetafileKind::Other,
                       error + QLatin1Char('.'));
  }
  return result;
}

// Other, and any value not listed, gives "other".
QString metafileKindName(MetafileKind kind) {
  switch (kind) {
    case MetafileKind::Asx: return QStringLiteral("ASX");
    case MetafileKind::AsfReference: return QStringLiteral("ASF reference");
    case MetafileKind::Xspf: return QStringLiteral("XSPF");
    case MetafileKind::Ram: return QStringLiteral("RAM");
    case MetafileKind::Pls: return QStringLiteral("PLS");
    case MetafileKind::M3u: return QStringLiteral("M3U");
    case MetafileKind::Empty: return QStringLiteral("empty");
    case MetafileKind::TooLarge: return QStringLiteral("too large");
    case MetafileKind::Html: return QStringLiteral("web page");
    case MetafileKind::Binary: return QStringLiteral("binary");
    case MetafileKind::Other: break;
  }
  return QStringLiteral("other");
}
