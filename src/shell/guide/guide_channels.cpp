/*
 * Chooses the list channels the guide views work from and pairs each with its guide channel id.
 * guideCandidates yields catalogue positions, channelsWithGuide turns them into named channels
 * that have a guide channel, and byGuideId indexes those by guide id, keeping the first of any
 * duplicates.
 */
#include "shell/guide/guide_channels.h"

#include "catalogue/text_codec.h"
#include "guide/programme_guide.h"

std::vector<int32_t> guideCandidates(const CatalogueModel& model, int visibleRows) {
  std::vector<int32_t> positions;
  forEachInListOrder(model.catalogue, [&](size_t at) {
    // A channel counts as a favourite only when favorited is exactly 1.
    if (model.catalogue.channels[at].favorited == 1) positions.push_back(static_cast<int32_t>(at));
  });
  if (!positions.empty()) return positions;
  // With no favourites the rows are clamped to the list's size, so 20 rows of a 5-row list gives
  // 5, and std::max keeps a negative visibleRows from making the range run backwards.
  const int rows = std::min<int>(visibleRows, static_cast<int>(model.visibleIndex.size()));
  positions.assign(model.visibleIndex.begin(), model.visibleIndex.begin() + std::max(rows, 0));
  return positions;
}

std::vector<GuideListChannel> channelsWithGuide(ProgrammeGuide& guide, const CatalogueModel& model,
                                                const std::vector<int32_t>& positions, int limit, int scanLimit) {
  std::vector<GuideListChannel> out;
  // Without a store no channel can match, so the result is empty.
  if (!guide.store()) return out;
  const auto& channels = model.catalogue.channels;
  int looked = 0;
  for (const int32_t at : positions) {
    // looked counts every position taken, including out-of-range ones and those without a guide
    // channel, so scanLimit bounds the matching work even when few match.
    if (static_cast<int>(out.size()) >= limit || looked++ >= scanLimit) break;
    if (at < 0 || static_cast<size_t>(at) >= channels.size()) continue;
    const Channel& channel = channels[static_cast<size_t>(at)];
    QString guideId = guide.guideChannelOf(model, channel);
    if (!guideId.isEmpty()) out.push_back({channel.id, decodeText(channel.name), std::move(guideId)});
  }
  return out;
}

QHash<QString, GuideListChannel> byGuideId(const std::vector<GuideListChannel>& channels) {
  QHash<QString, GuideListChannel> out;
  for (const GuideListChannel& channel : channels)
    if (!out.contains(channel.guideId)) out.insert(channel.guideId, channel);
  return out;
}
