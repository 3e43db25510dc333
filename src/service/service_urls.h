#pragma once

// Paths and queries of the service requests, and the full request address. Every parameter
// value is percent-encoded (RFC 3986 unreserved characters stay, a blank becomes "%20"), so
// user text holding "&", "#" or "=" reaches the service as one parameter.

#include "catalogue/model.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

QByteArray encodeQueryValue(QByteArrayView value);

// "/service/rate.php?rating=<rating>&id=<id>"
QByteArray ratingQuery(QByteArrayView rating, int32_t id);
// "/service/flag.php?flag=<word>&id=<id>"
QByteArray flagQuery(QByteArrayView word, int32_t id);
// "/service/bad.php?channel_id=<id>"
QByteArray badChannelQuery(int32_t id);
// "/service/new2.php?&group=..&name=..&url=..&bitrate=..&type=..&homepage=..&country=..&genre=..&comment=.."
QByteArray newChannelQuery(const Channel& channel);

// "&date=" + versionStamp (at most 12 bytes of it); empty when versionStamp is empty.
QByteArray datePart(QByteArrayView versionStamp);
// "/service/get.php?key=<key>" + the date part.
QByteArray downloadQuery(QByteArrayView key, QByteArrayView versionStamp);

// "/service/guide.xml.gz": the programme guide for the catalogue's channels (gzipped XMLTV whose
// channel ids are catalogue ids), beside the catalogue download; 404 when the service has none.
QByteArray guidePath();

// The service's base address followed by an encoded path and query.
QUrl serviceUrl(const QString& address, const QByteArray& pathAndQuery);
