/*
 * Builds the path and query of each service request as encoded bytes and joins them to the
 * service's base address. Every text and number value goes through encodeQueryValue, so the
 * builders only concatenate fixed names and encoded values.
 */
#include "service/service_urls.h"

QByteArray encodeQueryValue(QByteArrayView value) {
  // toPercentEncoding keeps exactly ALPHA, DIGIT, "-", ".", "_" and "~".
  return value.toByteArray().toPercentEncoding();
}

namespace {

QByteArray decimal(int32_t value) { return QByteArray::number(value); }

}  // namespace

QByteArray ratingQuery(QByteArrayView rating, int32_t id) {
  return "/service/rate.php?rating=" + encodeQueryValue(rating) + "&id=" + decimal(id);
}

QByteArray flagQuery(QByteArrayView word, int32_t id) {
  return "/service/flag.php?flag=" + encodeQueryValue(word) + "&id=" + decimal(id);
}

QByteArray badChannelQuery(int32_t id) { return "/service/bad.php?channel_id=" + decimal(id); }

QByteArray newChannelQuery(const Channel& channel) {
  QByteArray query = "/service/new2.php?";
  // Each field adds "&name=value", so the query begins "?&group=". Numbers are encoded too, which
  // leaves their digits and minus sign unchanged.
  auto add = [&query](const char* name, QByteArrayView value) {
    query += '&';
    query += name;
    query += '=';
    query += encodeQueryValue(value);
  };
  add("group", decimal(channel.category));
  add("name", channel.name);
  add("url", channel.url);
  add("bitrate", decimal(channel.bitrate));
  add("type", decimal(channel.playerType));
  add("homepage", channel.homepage);
  add("country", decimal(channel.countryId));
  add("genre", decimal(channel.genreId));
  add("comment", channel.comment);
  return query;
}

QByteArray datePart(QByteArrayView versionStamp) {
  if (versionStamp.isEmpty()) return {};
  // At most kMaxVersionBytes bytes are taken before encoding, so the encoded part can still be
  // longer than that limit.
  return "&date=" + encodeQueryValue(versionStamp.first(std::min<qsizetype>(versionStamp.size(), kMaxVersionBytes)));
}

QByteArray downloadQuery(QByteArrayView key, QByteArrayView versionStamp) {
  return "/service/get.php?key=" + encodeQueryValue(key) + datePart(versionStamp);
}

QByteArray guidePath() { return QByteArrayLiteral("/service/guide.xml.gz"); }

QUrl serviceUrl(const QString& address, const QByteArray& pathAndQuery) {
  // The typed address is parsed leniently and re-encoded. The already encoded path is then
  // appended as bytes and parsed strictly, so it is not escaped a second time.
  const QByteArray base = QUrl(address.trimmed(), QUrl::TolerantMode).toEncoded();
  return QUrl::fromEncoded(base + pathAndQuery, QUrl::StrictMode);
}
