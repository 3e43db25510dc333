/*
 * Checks headers taken from playlists and drops, never repairs, any that could break a request
 * line; sendableHeaders filters them and headerFields formats what is left.
 */
#include "player/request_headers.h"

#include <algorithm>

bool isSendableHeaderValue(QByteArrayView value) {
  return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool isHeaderName(QByteArrayView name) {
  static constexpr QByteArrayView kTokenMarks = "!#$%&'*+-.^_`|~";
  // An empty name fails here, while an empty value passes isSendableHeaderValue.
  return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || kTokenMarks.contains(c);
  });
}

StreamHeaders sendableHeaders(const StreamHeaders& headers) {
  StreamHeaders sendable;
  if (isSendableHeaderValue(headers.userAgent)) sendable.userAgent = headers.userAgent;
  if (isSendableHeaderValue(headers.referrer)) sendable.referrer = headers.referrer;
  // Kept headers stay in the playlist's order; a bad header drops only itself.
  for (const auto& [name, value] : headers.others)
    if (isHeaderName(name) && isSendableHeaderValue(value)) sendable.others.append({name, value});
  return sendable;
}

QList<QByteArray> headerFields(const StreamHeaders& headers) {
  QList<QByteArray> fields;
  fields.reserve(headers.others.size());
  for (const auto& [name, value] : headers.others) fields.append(name + ": " + value);
  return fields;
}
