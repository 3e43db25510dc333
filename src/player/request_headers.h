#pragma once

// The request headers a channel's stream needs (catalogue/channel_attributes.h), made safe to
// send: they come from playlists, which are outside input. A value with a CR, LF or NUL would
// end its header line and start another (or cut it short), and a name that is not an HTTP token
// is no header at all; such a header is dropped, never repaired, so what is sent is exactly
// what the playlist said or nothing. Both the metafile reader and the engine send what these
// functions leave.

#include "catalogue/channel_attributes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// No CR, LF or NUL.
bool isSendableHeaderValue(QByteArrayView value);
// A non-empty HTTP token (letters, digits and !#$%&'*+-.^_`|~).
bool isHeaderName(QByteArrayView name);

// headers without the parts that must not be sent: a user agent or referrer whose value is not
// sendable is left empty (the engine's default goes out instead), and any other header with a
// bad name or value is left out.
StreamHeaders sendableHeaders(const StreamHeaders& headers);

// The other headers as header lines without the line end ("Origin: http://example.org"), in
// order; for headers already made sendable.
QList<QByteArray> headerFields(const StreamHeaders& headers);
