#pragma once

// Parsers of the six catalogue entries. Each fills its part of the model; a malformed line
// stops the entry (what was parsed before stays) and is reported by its 1-based line number.

#include "catalogue/model.h"

#include <QByteArrayView>
#include <QString>
#include <limits>
#include <optional>

struct EntryError {
  QString entry;  // e.g. "tv.dat"
  int line = 0;   // 1-based
};

// Strict decimal 32-bit integer: optional sign, then digits.
std::optional<int32_t> parseInt32(QByteArrayView text);
// Decimal with "." as separator, whatever the user's locale.
std::optional<double> parseDouble(QByteArrayView text);

bool parseVersionEntry(QByteArrayView text, Catalogue& catalogue);
// maxNames: a line past that many is reported as malformed (the load's memory bound).
std::optional<int> parseNamedListEntry(QByteArrayView text, QList<CatalogueName>& out,
                                       qsizetype maxNames = std::numeric_limits<qsizetype>::max());
// Also refreshes the genre text of the channels already in the array.
std::optional<int> parseGenresEntry(QByteArrayView text, Catalogue& catalogue,
                                    qsizetype maxNames = std::numeric_limits<qsizetype>::max());

// Fewest bytes a channel line can have: twelve one-digit numbers and fifteen separators.
inline constexpr qsizetype kMinChannelLineBytes = 27;
// The lines that can be channel lines, counted up to the first that is too short to be one:
// what the channel array is sized from, so a text of line ends sizes nothing.
qsizetype countChannelLines(QByteArrayView text);
// countChannelLines over a text handed over in pieces (an entry inflated a piece at a time and
// never held whole): the same count whatever the pieces.
class ChannelLineCounter {
 public:
  void add(QByteArrayView piece);
  // The count once the text has ended.
  qsizetype finish();

 private:
  void endLine();
  qsizetype count_ = 0;
  qsizetype lineBytes_ = 0;
  bool afterCr_ = false;  // a LF next belongs to the CR before it
  bool stopped_ = false;
};

// The channels' name, url, homepage and comment become shares of text's buffer (rewritten in
// place and shrunk to what they need): no allocation per channel. Past maxChannels channels in
// the array, the next line is reported as malformed. lines: countChannelLines(text) when the
// caller has it (a pass over the text saved), else negative.
std::optional<int> parseChannelEntryInPlace(QByteArray&& text, int32_t groupId, CatalogueModel& model,
                                            size_t maxChannels = std::numeric_limits<size_t>::max(),
                                            qsizetype lines = -1);
// What parseChannelsInto filled, and the line that stopped it.
struct ParsedChannels {
  size_t built = 0;
  std::optional<int> error;
};
// parseChannelEntryInPlace's parse into records made beforehand: fills out[0, built) in line
// order, leaves the rest of the room default records, and reports the line after room when the
// text goes on. votes, when given, gets the votes of out[k] at votes[k]. It only reads the model
// (genres, favourites), so entries can be parsed side by side into parts of one array.
ParsedChannels parseChannelsInto(QByteArray& text, int32_t groupId, const CatalogueModel& model, Channel* out,
                                 size_t room, ChannelVotes* votes);
// The same over a copy of text.
std::optional<int> parseChannelEntry(QByteArrayView text, int32_t groupId, CatalogueModel& model);
