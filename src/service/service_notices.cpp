#include "service/service_notices.h"

#include "service/http_get.h"
#include "service/service_urls.h"
#include "settings/service_settings.h"
#include "version.h"

#include <optional>

namespace {

void SendNotice(const QByteArray& pathAndQuery, const SettingsStore& settings) {
  HttpGet client;
  client.setUserAgent(NoticeUserAgent());
  client.setTransferTimeout(kNoticeTransferTimeout);
  // The outcome does not matter to anyone: the service may or may not have heard it.
  (void)client.get(ServiceUrl(ServiceAddress(settings), pathAndQuery));
}

bool ValidPosition(const CatalogueModel& model, int position) {
  return position >= 0 && static_cast<size_t>(position) < model.catalogue.channels.size();
}

// A copy of the row's channel, taken before the request: the model may change while it waits.
std::optional<Channel> ChannelOfRow(const CatalogueModel& model, int row) {
  if (row < 0 || static_cast<size_t>(row) >= model.visibleIndex.size()) return std::nullopt;
  const int position = model.visibleIndex[static_cast<size_t>(row)];
  if (!ValidPosition(model, position)) return std::nullopt;
  return model.catalogue.channels[static_cast<size_t>(position)];
}

}  // namespace

QString NoticeUserAgent() { return QStringLiteral("Quorvix/") + QLatin1String(tellvane::kProductVersion); }

void SendRating(CatalogueModel& model, int position, QByteArrayView rating, const SettingsStore& settings) {
  if (!ValidPosition(model, position)) return;
  model.ratedPositions.push_back(position);
  const int32_t id = model.catalogue.channels[static_cast<size_t>(position)].id;
  SendNotice(RatingQuery(rating, id), settings);
}

void SendFlag(CatalogueModel& model, int position, QByteArrayView word, const SettingsStore& settings) {
  if (!ValidPosition(model, position)) return;
  model.flaggedPositions.push_back(position);
  const int32_t id = model.catalogue.channels[static_cast<size_t>(position)].id;
  SendNotice(FlagQuery(word, id), settings);
}

void SendBadChannelReport(const CatalogueModel& model, int row, const SettingsStore& settings) {
  if (const std::optional<Channel> channel = ChannelOfRow(model, row))
    SendNotice(BadChannelQuery(channel->id), settings);
}

void SendNewChannel(const CatalogueModel& model, int row, const SettingsStore& settings) {
  if (const std::optional<Channel> channel = ChannelOfRow(model, row)) SendNotice(NewChannelQuery(*channel), settings);
}
