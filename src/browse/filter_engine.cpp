#include "browse/filter_engine.h"

#include "catalogue/text_codec.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringView>
#include <cstring>
#include <vector>

namespace {

bool IsAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool IsAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// The name test, prepared once per filter text so a rebuild does not redo it per channel.
//
// An ASCII needle is searched on the raw bytes: both decodings map every byte below 0x80 to the
// same code unit and every other byte to code units of 0x80 and above, so a run of ASCII code
// units in the decoded name is exactly a run of ASCII bytes in the stored one. A needle with
// other characters can only occur in a name that has non-ASCII bytes; those names are decoded.
class NameMatcher {
 public:
  explicit NameMatcher(const QString& needle)
      : needle_(needle), ascii_(IsAscii(QStringView(needle))) {
    if (ascii_) asciiNeedle_ = needle.toLatin1();
  }

  bool matches(const QByteArray& name) const {
    if (needle_.isEmpty()) return false;  // an empty text occurs nowhere
    if (ascii_) return ContainsBytes(name.constData(), name.size());
    if (IsAscii(QByteArrayView(name))) return false;
    return DecodedContains(name);
  }

 private:
  // Names are short: a plain scan for the first byte beats a library search's set-up per call.
  bool ContainsBytes(const char* hay, qsizetype size) const {
    const char* pin = asciiNeedle_.constData();
    const qsizetype length = asciiNeedle_.size();
    if (size < length) return false;
    const char first = pin[0];
    const char* const last = hay + (size - length);
    for (const char* p = hay; p <= last; ++p)
      if (*p == first && std::memcmp(p + 1, pin + 1, static_cast<size_t>(length - 1)) == 0) return true;
    return false;
  }

  // Decodes as DecodeText does, but into a reused buffer: no allocation per name.
  bool DecodedContains(const QByteArray& name) const {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const auto room = static_cast<size_t>(utf8.requiredSpace(name.size()));
    if (scratch_.size() < room) scratch_.resize(room);
    QChar* const first = scratch_.data();
    const QChar* const last = utf8.appendToBuffer(first, name);
    if (utf8.hasError()) return DecodeText(name).contains(needle_, Qt::CaseSensitive);
    return QStringView(first, last).contains(needle_, Qt::CaseSensitive);
  }

  QString needle_;
  mutable std::vector<QChar> scratch_;
  bool ascii_;
  QByteArray asciiNeedle_;
};

bool PassesWith(const TFilter& filter, const NameMatcher& names, const TItem& c) {
  if (c.type_id > kTypeMediaPlayer) return false;
  if (filter.group_id != kGroupFavorites) {
    if (c.group_id != static_cast<int32_t>(filter.group_id)) return false;
  } else if (c.favorited != static_cast<int32_t>(filter.favorited)) {
    return false;
  }
  if (filter.country_flag && c.country_id != static_cast<int32_t>(filter.country_id)) return false;
  if (filter.genre_flag && c.genre_id != static_cast<int32_t>(filter.genre_id)) return false;
  if (filter.bitrate_flag && !(c.bitrate > filter.bitrate)) return false;
  if (filter.flag_flag) {
    const bool hidden[6] = {filter.workfine, filter.notworking, filter.new_,
                            filter.wrong,    filter.duplicate,  filter.spam};
    if (c.status >= 0 && c.status < 6 && hidden[c.status]) return false;
  }
  // Last: the only test that reads the name's bytes.
  if (filter.name_flag && !names.matches(c.name)) return false;
  return true;
}

}  // namespace

bool PassesFilter(const TFilter& filter, const TItem& channel) {
  return PassesWith(filter, NameMatcher(filter.name), channel);
}

int BuildVisibleIndex(CatalogueModel& model) {
  const TFilter& filter = model.info.filter;
  const std::vector<TItem>& channels = model.info.channels;
  const NameMatcher names(filter.name);

  model.visible_index.resize(channels.size());
  int32_t* out = model.visible_index.data();
  int count = 0;
  const int n = static_cast<int>(channels.size());
  if (!filter.name_flag) {
    for (int pos = 0; pos < n; ++pos)
      if (PassesWith(filter, names, channels[pos])) out[count++] = pos;
    return count;
  }
  // The name bytes lie scattered on the heap (more so after a sort); ask for them a few
  // channels early so the search does not wait on each one.
  constexpr int kAhead = 8;
  for (int pos = 0; pos < n; ++pos) {
    if (pos + kAhead < n) __builtin_prefetch(channels[pos + kAhead].name.constData());
    if (PassesWith(filter, names, channels[pos])) out[count++] = pos;
  }
  return count;
}

bool AnyFilterOn(const TFilter& filter) {
  return filter.name_flag || filter.country_flag || filter.genre_flag || filter.bitrate_flag ||
         filter.flag_flag;
}
