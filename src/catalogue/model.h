#pragma once

// The in-memory catalogue: records, codes and the lookups several subsystems share.
// Functions take the model they work on, so tests build their own; the one
// process-wide instance lives in app/.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// Category codes (TItem::group_id, TFilter::group_id).
enum GroupCode : int32_t { kGroupFavorites = 0, kGroupTv = 1, kGroupRadio = 2, kGroupVideo = 3 };

// Player type codes (TItem::type_id). Only 0 and 1 are ever listed.
enum PlayerTypeCode : int32_t { kTypeNone = 0, kTypeMediaPlayer = 1, kTypeRealPlayer = 2 };

// Flag state codes (TItem::status); also the index of the row's state image.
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
struct Tcountry {
  int32_t id = 0;
  QByteArray name;  // at most 255 bytes
};
using Tgenre = Tcountry;

// The fields the filter reads sit together at the front, so a pass over 100,000 channels
// touches as few cache lines as possible.
struct TItem {
  int32_t id = 0;
  int32_t favorited = 0;
  int32_t group_id = 0;
  int32_t sent = 0;
  int32_t bitrate = 0;
  int32_t type_id = 0;
  int32_t country_id = 0;
  int32_t genre_id = 0;
  int32_t status = 0;
  uint16_t usdef = 0;
  QByteArray name;  // at most 255 bytes
  QByteArray url;
  QByteArray homepage;
  QByteArray genre;  // at most 255 bytes; copied from the genre list
  QByteArray comment;
  double rating = 0.0;
  double rt = 0.0;
  int32_t rated = 0;
  int32_t workfine = 0;
  int32_t notworking = 0;
  int32_t wrong = 0;
  int32_t duplicate = 0;
  int32_t spam = 0;
};

struct TFilter {
  uint16_t group_id = 0;
  uint16_t favorited = 0;
  bool name_flag = false;
  bool country_flag = false;
  bool genre_flag = false;
  bool bitrate_flag = false;
  bool flag_flag = false;
  QString name;
  uint16_t country_id = 0;
  uint16_t genre_id = 0;
  int32_t bitrate = 0;
  bool workfine = false;
  bool notworking = false;
  bool new_ = false;  // "new" is a keyword
  bool wrong = false;
  bool duplicate = false;
  bool spam = false;
};

// Days since 1899-12-30 00:00 with the time of day as fraction, local time without zone.
using TDateTime = double;

struct TInfo {
  QByteArray stVersion;  // at most 12 bytes
  TDateTime dtVersion = 0.0;
  TFilter filter;
  QList<Tcountry> countries;
  QList<Tgenre> genres;
  std::vector<TItem> channels;
  int32_t ud_max = 0;
};

// The model plus its companion lists; one instance per process (app/), others in tests and tools.
struct CatalogueModel {
  TInfo info;
  std::vector<int32_t> visible_index;   // row -> position in info.channels
  std::vector<int32_t> favorite_ids;    // read from favorites.dat at start-up
  std::vector<int32_t> rated_indexes;   // positions rated since the last reset
  std::vector<int32_t> flagged_indexes; // positions flagged since the last reset
};

void ResetModel(CatalogueModel& model);

int32_t ComputeStatus(int32_t workfine, int32_t notworking, int32_t wrong, int32_t duplicate,
                      int32_t spam);

// rating / rated when rated > 0, else 0.0.
double MeanRating(double rating, int32_t rated);

// Position of the first channel with this id; 0 when there is none (callers pass present ids).
int ChannelIndexById(const TInfo& info, int32_t id);

int32_t IsFavorite(const CatalogueModel& model, int32_t id);

// Name of the first entry with this id; empty when none.
QByteArray NameById(int32_t id, const QList<Tgenre>& list);

// Position in info.genres / info.countries of the first entry with this id; -1 when none,
// so callers can tell there is none and never read outside the list.
inline constexpr int kNoIndex = -1;
int GenreIndexById(const TInfo& info, int32_t id);
int CountryIndexById(const TInfo& info, int32_t id);

// Id of the first entry whose decoded name equals text exactly; 0 when none.
int32_t GenreIdByName(const TInfo& info, QStringView text);
int32_t CountryIdByName(const TInfo& info, QStringView text);

// Days-since-1899 conversions used by dtVersion and the age check.
TDateTime ToTDateTime(const QDateTime& local);
QDateTime FromTDateTime(TDateTime value);
