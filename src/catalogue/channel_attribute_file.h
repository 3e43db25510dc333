#pragma once

// userattr.dat: the attributes of user and playlist channels (catalogue/channel_attributes.h)
// beside userdef.dat, whose own format stays as it is. UTF-8 text: a format line
// ("Tellvane channel attributes 1"), then one line per channel: its id, then tab-separated
// key=value pairs. Keys: tvg-id, tvg-name, tvg-logo, group-title, tvg-country, tvg-language,
// user-agent, referrer, header:<name> (any other request header, in order) and
// option:<player option> (the option's own "=value" follows, if it has one). A backslash, tab,
// line feed and carriage return in a key or value are written \\, \t, \n and \r.
//
// Reading is tolerant so that a newer file still reads: unknown keys are ignored, a malformed
// or overlong line is skipped, and a later line for the same id replaces an earlier one.

#include "catalogue/channel_attributes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

inline constexpr char kAttributesFileName[] = "userattr.dat";
// A line longer than this is skipped; a file larger than this is refused.
inline constexpr qsizetype kMaxAttributeLineBytes = 1024 * 1024;
inline constexpr qint64 kMaxAttributeFileBytes = 512 * 1024 * 1024;

// The attributes in a file's text (never fails: what cannot be read is skipped).
ChannelAttributeMap parseChannelAttributeText(QByteArrayView text);

// Reads the file at path. A missing file is an empty map; a file that cannot be read or is
// larger than kMaxAttributeFileBytes gives nullopt and, when error is given, the reason.
std::optional<ChannelAttributeMap> readChannelAttributeFile(const QString& path, QString* error = nullptr);

// The file's text for the channels listed, in that order; ids without attributes (or listed
// twice) are written once or not at all.
QByteArray channelAttributeFileText(const ChannelAttributeMap& attributes, const std::vector<int32_t>& idsInOrder);

// Replaces <dataDir>/userattr.dat with text through writeFileAtomically (catalogue/atomic_file.h),
// so a failed or interrupted write leaves the old file whole.
bool writeChannelAttributeFile(const QString& dataDir, const QByteArray& text, QString* errorText = nullptr);
