/*
 * Reads and writes userattr.dat, the per-channel attribute text. Writing builds the whole text in
 * memory with channelAttributeFileText, escaping each key and value, then hands it to
 * writeChannelAttributeFile. Reading passes the file's bytes from readChannelAttributeFile to
 * parseChannelAttributeText, which splits each line into an id and tab-separated pairs and gives
 * each pair to readPair, where unescaped undoes the escapes. Since every tab and line feed inside
 * a key or value is escaped, a raw tab only separates pairs and a raw line feed only ends a line.
 */
#include "catalogue/channel_attribute_file.h"

#include "catalogue/atomic_file.h"
#include "catalogue/explode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <charconv>
#include <unordered_set>

namespace {

// Written as the first line of every file; on reading only kFormatPrefix is matched, so a later
// version number is accepted too.
constexpr QByteArrayView kFormatLine = "Tellvane channel attributes 1";
// Any version of the format line; a later version adds keys, which are ignored here.
constexpr QByteArrayView kFormatPrefix = "Tellvane channel attributes ";

QByteArray escaped(QByteArrayView text) {
  QByteArray out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// The reverse of escaped; an unknown or unfinished escape stays as it is.
QByteArray unescaped(QByteArrayView text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is copied as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[i + 1]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      // An unknown escape such as "\x" keeps both characters, so text that never went through
      // escaped reads back unchanged.
      default: out += '\\'; out += text[i + 1];
    }
    // Skips the escaped character, which has already been handled.
    ++i;
  }
  return out;
}

void appendPair(QByteArray& out, QByteArrayView key, QByteArrayView value) {
  out += '\t' + escaped(key) + '=' + escaped(value);
}

void appendText(QByteArray& out, QByteArrayView key, const QString& value) {
  // An empty value writes no pair; it would read back as empty anyway.
  if (!value.isEmpty()) appendPair(out, key, value.toUtf8());
}

// One pair into the attributes; false when the key is not one this version knows.
void readPair(ChannelAttributes& attributes, QByteArrayView pair) {
  // Splits at the first '=' only, so in "option:a=b=c" the key is "option:a" and the value is
  // "b=c".
  const qsizetype equals = pair.indexOf('=');
  const QByteArray key = unescaped(equals < 0 ? pair : pair.first(equals));
  const QByteArray value = equals < 0 ? QByteArray() : unescaped(pair.sliced(equals + 1));
  const QString text = QString::fromUtf8(value);
  if (key.startsWith("option:")) {
    QByteArray option = key.sliced(7);
    if (equals >= 0) option += '=' + value;
    // A bare "option:" key with no '=' gives an empty option, which is dropped.
    if (!option.isEmpty()) attributes.playerOptions.append(QString::fromUtf8(option));
  } else if (equals < 0) {
    return;
  } else if (key.startsWith("header:")) {
    if (key.size() > 7) attributes.headers.others.append({key.sliced(7), value});
  } else if (key == "tvg-id") {
    attributes.tvgId = text;
  } else if (key == "tvg-name") {
    attributes.tvgName = text;
  } else if (key == "tvg-logo") {
    attributes.tvgLogo = text;
  } else if (key == "group-title") {
    attributes.groupTitle = text;
  } else if (key == "tvg-country") {
    attributes.tvgCountry = text;
  } else if (key == "tvg-language") {
    attributes.tvgLanguage = text;
  } else if (key == "user-agent") {
    attributes.headers.userAgent = value;
  } else if (key == "referrer") {
    attributes.headers.referrer = value;
  }
}

}  // namespace

ChannelAttributeMap parseChannelAttributeText(QByteArrayView text) {
  ChannelAttributeMap map;
  // A UTF-8 byte order mark is dropped so that the first line's id or format line still matches.
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  LineReader reader(text);
  QByteArrayView line;
  bool first = true;
  while (reader.next(line)) {
    // Only the first line may be the format line; anywhere else it fails the id check below and is
    // skipped.
    const bool formatLine = first && line.startsWith(kFormatPrefix);
    first = false;
    if (formatLine || line.isEmpty() || line.size() > kMaxAttributeLineBytes) continue;
    qsizetype tab = line.indexOf('\t');
    const QByteArrayView idText = tab < 0 ? line : line.first(tab);
    int32_t id = 0;
    const auto [end, status] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole id text must be a decimal int32: "12x", "" and values out of range skip the line,
    // while "-5" is accepted.
    if (status != std::errc() || end != idText.data() + idText.size() || idText.isEmpty()) continue;
    ChannelAttributes attributes;
    while (tab >= 0) {
      const qsizetype start = tab + 1;
      tab = line.indexOf('\t', start);
      readPair(attributes, line.sliced(start, (tab < 0 ? line.size() : tab) - start));
    }
    // An id line with no known pair, e.g. "12" alone, clears an earlier entry for 12 instead of
    // storing an empty one.
    if (attributes.isEmpty())
      map.erase(id);
    else
      map[id] = std::move(attributes);
  }
  return map;
}

std::optional<ChannelAttributeMap> readChannelAttributeFile(const QString& path, QString* error) {
  QFile file(path);
  // A missing file is not an error: it yields an empty map.
  if (!file.exists()) return ChannelAttributeMap();
  if (!file.open(QIODevice::ReadOnly)) {
    if (error)
      *error = QCoreApplication::translate("ChannelAttributeFile", "Cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  // Reading one byte past the limit shows that a file is too large without reading the rest of it.
  const QByteArray bytes = file.read(kMaxAttributeFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    if (error)
      *error = QCoreApplication::translate("ChannelAttributeFile", "Cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  if (bytes.size() > kMaxAttributeFileBytes) {
    if (error)
      *error = QCoreApplication::translate("ChannelAttributeFile", "Cannot read %1: it is larger than %2 MiB.")
                   .arg(path)
                   .arg(kMaxAttributeFileBytes >> 20);
    return std::nullopt;
  }
  return parseChannelAttributeText(bytes);
}

QByteArray channelAttributeFileText(const ChannelAttributeMap& attributes, const std::vector<int32_t>& idsInOrder) {
  QByteArray out = kFormatLine.toByteArray() + '\n';
  std::unordered_set<int32_t> written;
  for (const int32_t id : idsInOrder) {
    const auto found = attributes.find(id);
    // The set keeps an id that is listed twice from being written twice; ids without attributes
    // are left out.
    if (found == attributes.end() || found->second.isEmpty() || !written.insert(id).second) continue;
    const ChannelAttributes& a = found->second;
    out += QByteArray::number(id);
    appendText(out, "tvg-id", a.tvgId);
    appendText(out, "tvg-name", a.tvgName);
    appendText(out, "tvg-logo", a.tvgLogo);
    appendText(out, "group-title", a.groupTitle);
    appendText(out, "tvg-country", a.tvgCountry);
    appendText(out, "tvg-language", a.tvgLanguage);
    // These are already bytes, so they go to appendPair directly, without the UTF-8 conversion
    // that appendText does.
    if (!a.headers.userAgent.isEmpty()) appendPair(out, "user-agent", a.headers.userAgent);
    if (!a.headers.referrer.isEmpty()) appendPair(out, "referrer", a.headers.referrer);
    for (const auto& [name, value] : a.headers.others) appendPair(out, "header:" + name, value);
    // The option's own "name=value" reads back whole: the pair splits at its first "=".
    for (const QString& option : a.playerOptions) out += "\toption:" + escaped(option.toUtf8());
    out += '\n';
  }
  return out;
}

bool writeChannelAttributeFile(const QString& dataDir, const QByteArray& text, QString* errorText) {
  return writeFileAtomically(QDir(dataDir).filePath(QLatin1String(kAttributesFileName)), text, errorText);
}
