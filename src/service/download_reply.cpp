/*
 * Decodes the service's binary reply and turns replies and download progress into status texts. A
 * reply opens with a little-endian 16-bit code and a 32-bit total length; parseDownloadReply
 * checks both before keeping the bytes after the header as the payload, and statusTextFor picks
 * the text from the resulting kind.
 */
#include "service/download_reply.h"

#include "catalogue/text_codec.h"

#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>

DownloadReply parseDownloadReply(QByteArrayView reply) {
  DownloadReply parsed;
  // At least the header plus two bytes are needed; a shorter reply comes back default-constructed.
  if (reply.size() <= kReplyHeaderBytes + 1) return parsed;
  const uint16_t code = qFromLittleEndian<uint16_t>(reply.data());
  const int32_t total = qFromLittleEndian<int32_t>(reply.data() + 2);
  // The announced length must match exactly: a reply announcing 100 bytes but holding 80 is
  // rejected, leaving the default reply.
  if (total != reply.size()) return parsed;
  switch (code) {
    case kReplyCatalogue: parsed.kind = DownloadReplyKind::Catalogue; break;
    case kReplyMessage: parsed.kind = DownloadReplyKind::Message; break;
    default: parsed.kind = DownloadReplyKind::Unknown; return parsed;
  }
  parsed.payload = reply.sliced(kReplyHeaderBytes).toByteArray();
  return parsed;
}

QString statusTextFor(const DownloadReply& reply) {
  switch (reply.kind) {
    case DownloadReplyKind::Incomplete: return downloadIncompleteText();
    case DownloadReplyKind::Catalogue: return downloadCompleteText();
    case DownloadReplyKind::Message: return decodeText(reply.payload);
    case DownloadReplyKind::Unknown: return unknownProtocolText();
  }
  return unknownProtocolText();
}

namespace {

// printf's "%.<precision>f" without the process locale: the decimal point is always ".".
QString fixedPoint(double value, int precision) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace

QString sizeText(int64_t bytes) {
  // Mb divides by 1,000,000 but Kb by 1024: 1,500,000 gives "1.50 Mb", 999,999 gives "977 Kb" and
  // 512 gives "512 b".
  if (bytes >= 1000000)
    return QCoreApplication::translate("DownloadReply", "%1 Mb")
        .arg(fixedPoint(static_cast<double>(bytes) / 1000000.0, 2));
  if (bytes < 1024) return QCoreApplication::translate("DownloadReply", "%1 b").arg(bytes);
  return QCoreApplication::translate("DownloadReply", "%1 Kb").arg(fixedPoint(static_cast<double>(bytes) / 1024.0, 0));
}

QString progressStatusText(int64_t received, int64_t expected) {
  return QCoreApplication::translate("DownloadReply", " downloading  %1 of %2 ...")
      .arg(sizeText(received), sizeText(expected));
}

std::optional<int> progressPercent(int64_t received, int32_t expected) {
  // No percent without an announced size. With 1 of 8 the raw 12.5 rounds to 12, while 3 of 8
  // gives 37.5, rounded to 38.
  if (expected == 0) return std::nullopt;
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  const double percent = std::nearbyint(static_cast<double>(received) / expected * 100.0);
  // A server that sends more than it announced must not overflow the conversion.
  return static_cast<int>(std::clamp(percent, -1000.0, 1000.0));
}
