/*
 * Sends the one-way notices to the service. Each public function checks its position or row
 * against the model, builds the path and query with the service_urls builders, and hands it to
 * sendNotice, which issues one GET and ignores the reply. Rating and flag take a position in the
 * full channel list and record it on the model before sending. The bad-channel and new-channel
 * notices take a visible row and leave the model untouched.
 */
#include "service/service_notices.h"

#include "service/http_get.h"
#include "service/service_urls.h"
#include "settings/service_settings.h"
#include "version.h"

#include <optional>

namespace {

// The URL is the stored service address with its trailing slashes trimmed, followed by the path
// and query. The client exists only for this one call.
void sendNotice(const QByteArray& pathAndQuery, const SettingsStore& settings) {
  HttpGet client;
  client.setUserAgent(noticeUserAgent());
  client.setTransferTimeout(kNoticeTransferTimeout);
  // The outcome does not matter to anyone: the service may or may not have heard it.
  (void)client.get(serviceUrl(serviceAddress(settings), pathAndQuery));
}

bool validPosition(const CatalogueModel& model, int position) {
  // Negative positions are rejected before the unsigned cast, so -1 cannot wrap to a huge size_t
  // that would pass the bound check.
  return position >= 0 && static_cast<size_t>(position) < model.catalogue.channels.size();
}

// A copy of the row's channel, taken before the request: the model may change while it waits.
std::optional<Channel> channelOfRow(const CatalogueModel& model, int row) {
  if (row < 0 || static_cast<size_t>(row) >= model.visibleIndex.size()) return std::nullopt;
  // The row is a place in the filtered list, and visibleIndex maps it to a position in the full
  // list, so the position is checked again.
  const int position = model.visibleIndex[static_cast<size_t>(row)];
  if (!validPosition(model, position)) return std::nullopt;
  return model.catalogue.channels[static_cast<size_t>(position)];
}

}  // namespace

QString noticeUserAgent() { return QStringLiteral("Quorvix/") + QLatin1String(tellvane::kProductVersion); }

void sendRating(CatalogueModel& model, int position, QByteArrayView rating, const SettingsStore& settings) {
  if (!validPosition(model, position)) return;
  model.ratedPositions.push_back(position);
  // For example, position 3 holding id 4711 with rating "5" sends
  // "/service/rate.php?rating=5&id=4711".
  const int32_t id = model.catalogue.channels[static_cast<size_t>(position)].id;
  sendNotice(ratingQuery(rating, id), settings);
}

void sendFlag(CatalogueModel& model, int position, QByteArrayView word, const SettingsStore& settings) {
  if (!validPosition(model, position)) return;
  model.flaggedPositions.push_back(position);
  const int32_t id = model.catalogue.channels[static_cast<size_t>(position)].id;
  sendNotice(flagQuery(word, id), settings);
}

void sendBadChannelReport(const CatalogueModel& model, int row, const SettingsStore& settings) {
  if (const std::optional<Channel> channel = channelOfRow(model, row))
    sendNotice(badChannelQuery(channel->id), settings);
}

void sendNewChannel(const CatalogueModel& model, int row, const SettingsStore& settings) {
  if (const std::optional<Channel> channel = channelOfRow(model, row)) sendNotice(newChannelQuery(*channel), settings);
}
