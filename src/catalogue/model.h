#pragma once

// The in-memory catalogue: records, codes and the lookups several subsystems share.
// Functions take the model they work on, so tests build their own; the program's one model
// is made in app/ (Program) and handed to the parts that need it.

#include "catalogue/channel_attributes.h"
#include "catalogue/channel_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// Category codes (Channel::category, ChannelFilter::category).
enum GroupCode : int32_t { kGroupFavorites = 0, kGroupTv = 1, kGroupRadio = 2, kGroupVideo = 3 };

// Where a channel comes from (Channel::userDefined): the catalogue, the user's own channels
// (userdef.dat), or a subscribed playlist (its channels are rebuilt from the playlist).
enum ChannelOrigin : uint8_t { kCatalogueChannel = 0, kUserChannel = 1, kPlaylistChannel = 2 };

// Player type codes (Channel::playerType). Only 0 and 1 are ever listed.
enum PlayerTypeCode : int32_t { kTypeNone = 0, kTypeMediaPlayer = 1, kTypeRealPlayer = 2 };

// Flag state codes (Channel::status); also the index of the row's state image.
enum StatusCode : int32_t {
  kStatusWorkFine = 0,
  kStatusNotWorking = 1,
  kStatusNew = 2,
  kStatusWrong = 3,
  kStatusDuplicate = 4,
  kStatusSpam = 5,
};

// Bounds of the bounded 8-bit strings, in bytes.
inline constexpr int kMaxNameBytes = 255;
inline constexpr int kMaxVersionBytes = 12;

// First user-defined id handed out is kUserIdFloor + 1.
inline constexpr int32_t kUserIdFloor = 100000;

// 8-bit strings are QByteArray: the bytes as read from the data files, written back unchanged.
struct CatalogueName {
  int32_t id = 0;
  QByteArray name;  // at most 255 bytes
};

// rating / rated when rated > 0, else 0.0.
inline double meanRatingOf(double rating, int32_t rated) { return rated > 0 ? rating / rated : 0.0; }

// The fields the filter reads sit together at the front, so a pass over 100,000 channels
// touches as few cache lines as possible. A million records are the largest part of a load, so
// a record holds what the program shows and no more (80 bytes): fields that only ever hold a few
// values are single bytes, the texts are 8-byte ChannelTexts, and of the catalogue's votes only
// what follows from them (meanRating, status) is kept; ChannelVotes has the votes themselves.
struct Channel {
  int32_t id = 0;
  int32_t category = 0;
  int32_t sent = 0;
  int32_t bitrate = 0;
  int32_t playerType = 0;
  int32_t countryId = 0;
  int32_t genreId = 0;
  uint8_t favorited = 0;    // 0 or 1
  uint8_t status = 0;       // a StatusCode
  uint8_t userDefined = 0;  // a ChannelOrigin
  ChannelText name;         // at most 255 bytes
  ChannelText url;
  ChannelText homepage;
  ChannelText genre;  // at most 255 bytes; shares the genre list's name
  ChannelText comment;
  double meanRating = 0.0;  // meanRatingOf the catalogue's votes
};

// The votes the catalogue gives a channel: its ratings summed and counted, and the flags of each
// kind. Kept (Catalogue::votes) only for the catalogue tools, which print and rebuild them.
struct ChannelVotes {
  double rating = 0.0;
  int32_t rated = 0;
  int32_t workfine = 0;
  int32_t notworking = 0;
  int32_t wrong = 0;
  int32_t duplicate = 0;
  int32_t spam = 0;
};

struct ChannelFilter {
  uint16_t category = 0;
  uint16_t favorited = 0;
  bool nameOn = false;
  bool countryOn = false;
  bool genreOn = false;
  bool bitrateOn = false;
  bool flagsOn = false;
  QString name;
  uint16_t countryId = 0;
  uint16_t genreId = 0;
  int32_t bitrate = 0;
  bool workfine = false;
  bool notworking = false;
  bool isNew = false;  // "new" is a keyword
  bool wrong = false;
  bool duplicate = false;
  bool spam = false;
  // Which source's channels show: kAllSources, kCatalogueSource, kUserSource or a playlist
  // source's id (catalogue/playlist_sources.h). Chosen in the filter bar, not stored.
  int32_t source = 0;
};

inline constexpr int32_t kAllSources = 0;
inline constexpr int32_t kCatalogueSource = -1;
inline constexpr int32_t kUserSource = -2;

// Days since 1899-12-30 00:00 with the time of day as fraction, local time without zone.
using SerialDate = double;

struct Catalogue {
  QByteArray versionStamp;  // at most 12 bytes
  SerialDate versionDate = 0.0;
  ChannelFilter filter;
  QList<CatalogueName> countries;
  QList<CatalogueName> genres;
  // Records stay where the load or an addition put them: a sort reorders `order` only.
  std::vector<Channel> channels;
  // The list order: order[k] is the index in channels of the channel the list shows k-th. The
  // channels past order.size() follow in their own order, so a channel appended to channels comes
  // last; an order longer than channels is stale and stands for channels' own order.
  std::vector<int32_t> order;
  int32_t highestUserId = 0;
  // Set before a load by those who want the votes of the channels read (the tools): votes[i]
  // then holds those of channels[i], zero for a channel not read from the catalogue.
  bool keepVotes = false;
  std::vector<ChannelVotes> votes;
};

// Calls visit(index in channels) for every channel, in list order.
template <typename Visit>
void forEachInListOrder(const Catalogue& catalogue, Visit visit) {
  const size_t count = catalogue.channels.size();
  const size_t ordered = catalogue.order.size() <= count ? catalogue.order.size() : 0;
  for (size_t k = 0; k < ordered; ++k) visit(static_cast<size_t>(catalogue.order[k]));
  for (size_t i = ordered; i < count; ++i) visit(i);
}

// Index in channels of the first channel in list order that matches; -1 when none does.
template <typename Matches>
int firstInListOrder(const Catalogue& catalogue, Matches matches) {
  const size_t count = catalogue.channels.size();
  const size_t ordered = catalogue.order.size() <= count ? catalogue.order.size() : 0;
  for (size_t k = 0; k < ordered; ++k)
    if (matches(catalogue.channels[static_cast<size_t>(catalogue.order[k])])) return catalogue.order[k];
  for (size_t i = ordered; i < count; ++i)
    if (matches(catalogue.channels[i])) return static_cast<int>(i);
  return -1;
}

// Gives catalogue.order one entry per channel (the rule above made explicit).
void completeListOrder(Catalogue& catalogue);

// Removes channels[index]; the other channels keep their list order.
void eraseChannel(Catalogue& catalogue, size_t index);
// Removes every channel for which remove(channel) holds, in one pass; the others keep their list
// order. Returns how many went.
template <typename Remove>
size_t eraseChannelsIf(Catalogue& catalogue, Remove remove) {
  std::vector<int32_t> newIndex(catalogue.channels.size(), -1);
  size_t kept = 0;
  for (size_t i = 0; i < catalogue.channels.size(); ++i) {
    if (remove(catalogue.channels[i])) continue;
    newIndex[i] = static_cast<int32_t>(kept);
    if (kept != i) {
      catalogue.channels[kept] = std::move(catalogue.channels[i]);
      if (i < catalogue.votes.size()) catalogue.votes[kept] = catalogue.votes[i];
    }
    ++kept;
  }
  const size_t gone = catalogue.channels.size() - kept;
  if (gone == 0) return 0;
  const size_t ordered = catalogue.order.size() <= catalogue.channels.size() ? catalogue.order.size() : 0;
  std::vector<int32_t> order;
  order.reserve(kept);
  for (size_t k = 0; k < ordered; ++k)
    if (const int32_t at = newIndex[static_cast<size_t>(catalogue.order[k])]; at >= 0) order.push_back(at);
  for (size_t i = ordered; i < catalogue.channels.size(); ++i)
    if (newIndex[i] >= 0) order.push_back(newIndex[i]);
  catalogue.channels.resize(kept);
  if (catalogue.votes.size() > kept) catalogue.votes.resize(kept);
  catalogue.order = catalogue.order.empty() ? std::vector<int32_t>{} : std::move(order);
  return gone;
}

// The model plus its companion lists; the program's is made in app/, tests and tools make their own.
struct CatalogueModel {
  Catalogue catalogue;
  std::vector<int32_t> visibleIndex;      // row -> position in info.channels
  std::vector<int32_t> favoriteIds;       // read from favorites.dat at start-up
  std::vector<int32_t> storedUserIds;     // ids of the user channels the latest userdef.dat read gave
  std::vector<int32_t> ratedPositions;    // positions rated since the last reset
  std::vector<int32_t> flaggedPositions;  // positions flagged since the last reset
  // Playlist attributes of user and playlist channels, by channel id (catalogue/channel_attributes.h).
  ChannelAttributeMap attributes;
};

void resetModel(CatalogueModel& model);

int32_t computeStatus(int32_t workfine, int32_t notworking, int32_t wrong, int32_t duplicate, int32_t spam);

// Index in channels of the first channel in list order with this id; 0 when there is none
// (callers pass present ids).
int channelIndexById(const Catalogue& catalogue, int32_t id);

int32_t isFavorite(const CatalogueModel& model, int32_t id);

// Name of the first entry with this id; empty when none.
QByteArray nameById(int32_t id, const QList<CatalogueName>& list);

// Position in catalogue.genres / catalogue.countries of the first entry with this id; -1 when none,
// so callers can tell there is none and never read outside the list.
inline constexpr int kNoIndex = -1;
int genreIndexById(const Catalogue& catalogue, int32_t id);
int countryIndexById(const Catalogue& catalogue, int32_t id);

// Id of the first entry whose decoded name equals text exactly; 0 when none.
int32_t genreIdByName(const Catalogue& catalogue, QStringView text);
int32_t countryIdByName(const Catalogue& catalogue, QStringView text);

// Days-since-1899 conversions used by versionDate and the age check.
SerialDate toSerialDate(const QDateTime& local);
QDateTime fromSerialDate(SerialDate value);
