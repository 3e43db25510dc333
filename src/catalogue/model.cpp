#include "catalogue/model.h"

#include "catalogue/text_codec.h"

#include <QDate>
#include <QTime>

void ResetModel(CatalogueModel& model) {
  Catalogue& info = model.catalogue;
  info.versionStamp.clear();
  info.versionDate = 0.0;
  info.filter.category = kGroupTv;
  info.filter.favorited = 0;
  info.filter.nameOn = false;
  info.filter.countryOn = false;
  info.filter.genreOn = false;
  info.filter.bitrateOn = false;
  info.filter.flagsOn = false;
  info.highestUserId = kUserIdFloor;
  info.countries.clear();
  info.genres.clear();
  info.channels.clear();
  info.order.clear();
  info.votes.clear();
  model.ratedPositions.clear();
  model.flaggedPositions.clear();
  // filter.name, countryId, genreId, bitrate, the status choices, favoriteIds and
  // visibleIndex keep their values: the settings load applies the stored ones afterwards.
}

int32_t ComputeStatus(int32_t wf, int32_t nw, int32_t wr, int32_t du, int32_t sp) {
  if (wf == 0 && nw == 0 && wr == 0 && du == 0 && sp == 0) return kStatusNew;
  if (sp > wf && sp > nw && sp > wr && sp > du) return kStatusSpam;
  if (du > wf && du > nw && du > wr && du >= sp) return kStatusDuplicate;
  if (wr > wf && wr > nw && wr >= du && wr >= sp) return kStatusWrong;
  if (nw > wf && nw >= wr && nw >= du && nw >= sp) return kStatusNotWorking;
  return kStatusWorkFine;
}

void CompleteListOrder(Catalogue& info) {
  const size_t count = info.channels.size();
  if (info.order.size() > count) info.order.clear();
  for (size_t i = info.order.size(); i < count; ++i) info.order.push_back(static_cast<int32_t>(i));
}

void EraseChannel(Catalogue& info, size_t index) {
  if (index >= info.channels.size()) return;
  CompleteListOrder(info);
  info.channels.erase(info.channels.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < info.votes.size()) info.votes.erase(info.votes.begin() + static_cast<std::ptrdiff_t>(index));
  const auto gone = static_cast<int32_t>(index);
  size_t kept = 0;
  for (const int32_t at : info.order)
    if (at != gone) info.order[kept++] = at > gone ? at - 1 : at;
  info.order.resize(kept);
}

int ChannelIndexById(const Catalogue& info, int32_t id) {
  const int found = FirstInListOrder(info, [id](const Channel& c) { return c.id == id; });
  return found < 0 ? 0 : found;
}

int32_t IsFavorite(const CatalogueModel& model, int32_t id) {
  for (int32_t fav : model.favoriteIds)
    if (fav == id) return 1;
  return 0;
}

QByteArray NameById(int32_t id, const QList<CatalogueName>& list) {
  for (const CatalogueName& entry : list)
    if (entry.id == id) return entry.name;
  return {};
}

namespace {

int IndexById(const QList<CatalogueName>& list, int32_t id) {
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list[i].id == id) return static_cast<int>(i);
  return kNoIndex;
}

int32_t IdByName(const QList<CatalogueName>& list, QStringView text) {
  for (const CatalogueName& entry : list)
    if (DecodeText(entry.name) == text) return entry.id;
  return 0;
}

// 1899-12-30 is day 0 of SerialDate.
const QDate kEpoch(1899, 12, 30);

}  // namespace

int GenreIndexById(const Catalogue& info, int32_t id) { return IndexById(info.genres, id); }
int CountryIndexById(const Catalogue& info, int32_t id) { return IndexById(info.countries, id); }
int32_t GenreIdByName(const Catalogue& info, QStringView text) { return IdByName(info.genres, text); }
int32_t CountryIdByName(const Catalogue& info, QStringView text) { return IdByName(info.countries, text); }

SerialDate ToSerialDate(const QDateTime& local) {
  const double days = static_cast<double>(kEpoch.daysTo(local.date()));
  const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
  // Dates before the epoch keep the time of day as a positive fraction of a negative day count.
  return days >= 0 ? days + fraction : days - fraction;
}

QDateTime FromSerialDate(SerialDate value) {
  const qint64 wholeDays = static_cast<qint64>(value);  // toward zero
  double fraction = value - static_cast<double>(wholeDays);
  if (fraction < 0) fraction = -fraction;
  const int msecs = static_cast<int>(fraction * 86400000.0 + 0.5);
  return QDateTime(kEpoch.addDays(wholeDays), QTime::fromMSecsSinceStartOfDay(msecs % 86400000));
}
