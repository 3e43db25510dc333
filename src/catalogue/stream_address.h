#pragma once

// The one allow-list of playable addresses: network streams only. Catalogue addresses are
// outside input, and a player given anything else would open local files, devices or its own
// pseudo-protocols.

#include <QString>
#include <QStringList>

// http, https, mms, mmsh, mmst, rtsp, rtsps, rtmp, rtmps, rtp, srt, udp.
const QStringList& playableSchemes();

// True for "scheme://..." with a scheme of playableSchemes() (case-insensitive).
bool isNetworkStreamAddress(const QString& address);
