/*
 * Keeps the catalogue model's state and its list order consistent and answers the lookups shared
 * across the program. resetModel clears what a fresh catalogue load refills. The list-order
 * helpers keep `order` a permutation of channel indices while channels are removed. computeStatus
 * turns a channel's flag counts into a StatusCode, and the SerialDate pair converts between local
 * date-times and day counts with a fractional time of day.
 */
#include "catalogue/model.h"

#include "catalogue/text_codec.h"

#include <QDate>
#include <QTime>

void resetModel(CatalogueModel& model) {
  Catalogue& catalogue = model.catalogue;
  catalogue.versionStamp.clear();
  catalogue.versionDate = 0.0;
  catalogue.filter.category = kGroupTv;
  catalogue.filter.favorited = 0;
  catalogue.filter.nameOn = false;
  catalogue.filter.countryOn = false;
  catalogue.filter.genreOn = false;
  catalogue.filter.bitrateOn = false;
  catalogue.filter.flagsOn = false;
  catalogue.highestUserId = kUserIdFloor;
  catalogue.countries.clear();
  catalogue.genres.clear();
  catalogue.channels.clear();
  catalogue.order.clear();
  catalogue.votes.clear();
  model.ratedPositions.clear();
  model.flaggedPositions.clear();
  model.attributes.clear();  // read again with the channels they belong to
  // filter.name, countryId, genreId, bitrate, the status choices, favoriteIds and
  // visibleIndex keep their values: the settings load applies the stored ones afterwards.
}

// All zeros gives New. Spam must beat every other count strictly, and ties among the others go to
// the earlier test, with any tie against workfine giving WorkFine. Example (1,2,0,0,2): spam 2
// does not beat notworking 2, but notworking beats workfine 1 and is at least every later count,
// so NotWorking.
int32_t computeStatus(int32_t wf, int32_t nw, int32_t wr, int32_t du, int32_t sp) {
  if (wf == 0 && nw == 0 && wr == 0 && du == 0 && sp == 0) return kStatusNew;
  if (sp > wf && sp > nw && sp > wr && sp > du) return kStatusSpam;
  if (du > wf && du > nw && du > wr && du >= sp) return kStatusDuplicate;
  if (wr > wf && wr > nw && wr >= du && wr >= sp) return kStatusWrong;
  if (nw > wf && nw >= wr && nw >= du && nw >= sp) return kStatusNotWorking;
  return kStatusWorkFine;
}

void completeListOrder(Catalogue& catalogue) {
  const size_t count = catalogue.channels.size();
  // A stale order stands for the channels' own order, so it is dropped and rebuilt as 0..count-1;
  // otherwise only the missing tail indices are appended.
  if (catalogue.order.size() > count) catalogue.order.clear();
  for (size_t i = catalogue.order.size(); i < count; ++i) catalogue.order.push_back(static_cast<int32_t>(i));
}

void eraseChannel(Catalogue& catalogue, size_t index) {
  if (index >= catalogue.channels.size()) return;
  // Making the order explicit first means the renumbering below covers every channel, tail
  // included.
  completeListOrder(catalogue);
  catalogue.channels.erase(catalogue.channels.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < catalogue.votes.size())
    catalogue.votes.erase(catalogue.votes.begin() + static_cast<std::ptrdiff_t>(index));
  const auto gone = static_cast<int32_t>(index);
  size_t kept = 0;
  // Compacts in place, dropping the erased index and moving later indices down by one: order
  // [3,1,0,2] with index 1 erased becomes [2,0,1].
  for (const int32_t at : catalogue.order)
    if (at != gone) catalogue.order[kept++] = at > gone ? at - 1 : at;
  catalogue.order.resize(kept);
}

int channelIndexById(const Catalogue& catalogue, int32_t id) {
  const int found = firstInListOrder(catalogue, [id](const Channel& c) { return c.id == id; });
  return found < 0 ? 0 : found;
}

int32_t isFavorite(const CatalogueModel& model, int32_t id) {
  for (int32_t fav : model.favoriteIds)
    if (fav == id) return 1;
  return 0;
}

QByteArray nameById(int32_t id, const QList<CatalogueName>& list) {
  for (const CatalogueName& entry : list)
    if (entry.id == id) return entry.name;
  return {};
}

namespace {

int indexById(const QList<CatalogueName>& list, int32_t id) {
  for (qsizetype i = 0; i < list.size(); ++i)
    if (list[i].id == id) return static_cast<int>(i);
  return kNoIndex;
}

int32_t idByName(const QList<CatalogueName>& list, QStringView text) {
  for (const CatalogueName& entry : list)
    if (decodeText(entry.name) == text) return entry.id;
  return 0;
}

// 1899-12-30 is day 0 of SerialDate.
const QDate kEpoch(1899, 12, 30);

}  // namespace

int genreIndexById(const Catalogue& catalogue, int32_t id) { return indexById(catalogue.genres, id); }
int countryIndexById(const Catalogue& catalogue, int32_t id) { return indexById(catalogue.countries, id); }
int32_t genreIdByName(const Catalogue& catalogue, QStringView text) { return idByName(catalogue.genres, text); }
int32_t countryIdByName(const Catalogue& catalogue, QStringView text) { return idByName(catalogue.countries, text); }

SerialDate toSerialDate(const QDateTime& local) {
  const double days = static_cast<double>(kEpoch.daysTo(local.date()));
  const double fraction = local.time().msecsSinceStartOfDay() / 86400000.0;
  // Dates before the epoch keep the time of day as a positive fraction of a negative day count.
  return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromSerialDate(SerialDate value) {
  // The cast truncates toward zero and the fraction is taken as positive, which undoes the
  // encoding above: -1.5 gives day -1 at 12:00.
  const qint64 wholeDays = static_cast<qint64>(value);  // toward zero
  double fraction = value - static_cast<double>(wholeDays);
  if (fraction < 0) fraction = -fraction;
  const int msecs = static_cast<int>(fraction * 86400000.0 + 0.5);
  // A fraction that rounds up to a full day wraps to midnight of the same day rather than moving
  // to the next.
  return QDateTime(kEpoch.addDays(wholeDays), QTime::fromMSecsSinceStartOfDay(msecs % 86400000));
}
