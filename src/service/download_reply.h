#pragma once

// The catalogue download's reply and the texts the download dialog shows for it. Pure
// functions, so the framing rules and the size texts are tested as tables.
//
// Reply layout (little-endian): u16 code, i32 total length of the whole reply (these 6 header
// bytes included), then the payload: channels.dat for code 258, an 8-bit text for code 259.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

inline constexpr uint16_t kReplyCatalogue = 258;
inline constexpr uint16_t kReplyMessage = 259;
inline constexpr int kReplyHeaderBytes = 6;

enum class DownloadReplyKind {
  Incomplete,  // 7 bytes or fewer, or a length field that disagrees with the bytes received
  Catalogue,   // code 258: payload is the new channels.dat
  Message,     // code 259: payload is the service's text
  Unknown,     // any other code
};

struct DownloadReply {
  DownloadReplyKind kind = DownloadReplyKind::Incomplete;
  QByteArray payload;  // bytes from offset 6 on, for Catalogue and Message
};

DownloadReply parseDownloadReply(QByteArrayView reply);

// Status texts of the download dialog, in the user's language.
inline QString downloadReadyText() { return QCoreApplication::translate("DownloadReply", "Ready"); }
inline QString downloadInterruptedText() { return QCoreApplication::translate("DownloadReply", "Interrupted"); }
inline QString downloadIncompleteText() { return QCoreApplication::translate("DownloadReply", "Incomplete download"); }
inline QString unknownProtocolText() { return QCoreApplication::translate("DownloadReply", "Unknown protocol"); }
inline QString downloadCompleteText() { return QCoreApplication::translate("DownloadReply", "Complete!"); }

// The status text a parsed reply leaves (Catalogue gives "Complete!"; the caller shows its
// own text instead when storing the file fails).
QString statusTextFor(const DownloadReply& reply);

// "512 b", "2 Kb", "2.50 Mb": megabytes are 1,000,000 bytes, kilobytes 1024.
QString sizeText(int64_t bytes);
// " downloading  <received> of <expected> ..."
QString progressStatusText(int64_t received, int64_t expected);
// received / expected as a whole percentage, halves to even; none when expected is 0.
std::optional<int> progressPercent(int64_t received, int32_t expected);
