#include "service/service_urls.h"

QByteArray EncodeQueryValue(QByteArrayView value) {
  // toPercentEncoding keeps exactly ALPHA, DIGIT, "-", ".", "_" and "~".
  return value.toByteArray().toPercentEncoding();
}

namespace {

QByteArray Number(int32_t value) { return QByteArray::number(value); }

}  // namespace

QByteArray RatingQuery(QByteArrayView rating, int32_t id) {
  return "/service/rate.php?rating=" + EncodeQueryValue(rating) + "&id=" + Number(id);
}

QByteArray FlagQuery(QByteArrayView word, int32_t id) {
  return "/service/flag.php?flag=" + EncodeQueryValue(word) + "&id=" + Number(id);
}

QByteArray BadChannelQuery(int32_t id) { return "/service/bad.php?channel_id=" + Number(id); }

QByteArray NewChannelQuery(const Channel& channel) {
  QByteArray query = "/service/new2.php?";
  auto add = [&query](const char* name, QByteArrayView value) {
    query += '&';
    query += name;
    query += '=';
    query += EncodeQueryValue(value);
  };
  add("group", Number(channel.category));
  add("name", channel.name);
  add("url", channel.url);
  add("bitrate", Number(channel.bitrate));
  add("type", Number(channel.playerType));
  add("homepage", channel.homepage);
  add("country", Number(channel.countryId));
  add("genre", Number(channel.genreId));
  add("comment", channel.comment);
  return query;
}

QByteArray DatePart(QByteArrayView versionStamp) {
  if (versionStamp.isEmpty()) return {};
  return "&date=" + EncodeQueryValue(versionStamp.first(std::min<qsizetype>(versionStamp.size(), kMaxVersionBytes)));
}

QByteArray DownloadQuery(QByteArrayView key, QByteArrayView versionStamp) {
  return "/service/get.php?key=" + EncodeQueryValue(key) + DatePart(versionStamp);
}

QUrl ServiceUrl(const QString& address, const QByteArray& pathAndQuery) {
  const QByteArray base = QUrl(address.trimmed(), QUrl::TolerantMode).toEncoded();
  return QUrl::fromEncoded(base + pathAndQuery, QUrl::StrictMode);
}
