/*
 * Loads and saves the channel list's category and filters in the view group. load fills a
 * ChannelFilter from the stored numbers. Each save method writes an on-flag together with its
 * value, or removes only the flag when the filter is off, so older values stay behind and are read
 * again once their flag returns. Writes go through writeIntegers or SettingsStore, and removals go
 * through SettingsStore::remove.
 */
#include "settings/view_settings.h"

#include <initializer_list>
#include <utility>

namespace {

const QString kSelected = QStringLiteral("selected");
const QString kFavorited = QStringLiteral("favorited");
const QString kNameFlag = QStringLiteral("name_f");
const QString kName = QStringLiteral("name");
const QString kCountryFlag = QStringLiteral("country_f");
const QString kCountry = QStringLiteral("country");
const QString kGenreFlag = QStringLiteral("genre_f");
const QString kGenre = QStringLiteral("genre");
const QString kBitrateFlag = QStringLiteral("bitrate_f");
const QString kBitrate = QStringLiteral("bitrate");
const QString kFlagsFlag = QStringLiteral("flag_f");
const QString kWorkfine = QStringLiteral("workfine");
const QString kNotworking = QStringLiteral("notworking");
const QString kNew = QStringLiteral("new");
const QString kWrong = QStringLiteral("wrong");
const QString kDuplicate = QStringLiteral("duplicate");
const QString kSpam = QStringLiteral("spam");

// Writes the values in order; the first failure ends the save, and what was written before it
// stays written.
SaveResult writeIntegers(const SettingsStore& store, std::initializer_list<std::pair<QString, int32_t>> values) {
  for (const auto& [name, value] : values)
    if (SaveResult written = store.writeInteger(kViewGroup, name, value); !written.ok()) return written;
  return {};
}

}  // namespace

void ViewSettings::load(ChannelFilter& filter) const {
  // Only an empty group sets these three fields; every other field keeps what the caller put in
  // the filter.
  if (!store_.groupExists(kViewGroup)) {
    filter.category = kGroupTv;
    filter.favorited = 0;
    filter.countryId = 0;
    return;
  }
  // readInteger gives 0 for missing or unreadable text, so the rule that only values above 0 apply
  // leaves such fields unchanged.
  auto read = [this](const QString& name) { return store_.readInteger(kViewGroup, name); };
  auto apply16 = [&read](const QString& name, uint16_t& field) {
    // Only the low 16 bits are kept, so 65537 becomes 1.
    if (const int32_t v = read(name); v > 0) field = static_cast<uint16_t>(v);
  };
  auto applyBool = [&read](const QString& name, bool& field) {
    // Only the low byte decides, so 1 gives true and 256 gives false. A stored 0 is skipped, so a
    // status flag saved as 0 leaves the field as it was.
    if (const int32_t v = read(name); v > 0) field = (v & 0xFF) != 0;
  };
  apply16(kSelected, filter.category);
  apply16(kFavorited, filter.favorited);
  // The name text is read only while its flag is positive.
  if (const int32_t nameFlag = read(kNameFlag); nameFlag > 0) {
    filter.nameOn = (nameFlag & 0xFF) != 0;
    filter.name = store_.readString(kViewGroup, kName);
  }
  applyBool(kCountryFlag, filter.countryOn);
  apply16(kCountry, filter.countryId);
  applyBool(kGenreFlag, filter.genreOn);
  apply16(kGenre, filter.genreId);
  applyBool(kBitrateFlag, filter.bitrateOn);
  // The bitrate is copied as a whole int32, not narrowed to 16 bits.
  if (const int32_t v = read(kBitrate); v > 0) filter.bitrate = v;
  applyBool(kFlagsFlag, filter.flagsOn);
  applyBool(kWorkfine, filter.workfine);
  applyBool(kNotworking, filter.notworking);
  applyBool(kNew, filter.isNew);
  applyBool(kWrong, filter.wrong);
  applyBool(kDuplicate, filter.duplicate);
  applyBool(kSpam, filter.spam);
}

SaveResult ViewSettings::saveFavoritesCategory(bool on) const {
  // If writing "selected" fails, "favorited" is not written.
  if (on) return writeIntegers(store_, {{kSelected, kGroupFavorites}, {kFavorited, 1}});
  store_.remove(kViewGroup, kSelected);
  store_.remove(kViewGroup, kFavorited);
  return {};
}

SaveResult ViewSettings::saveCategory(uint16_t category) const {
  // TV is saved by removing "selected"; every other category is written as its number.
  if (category != kGroupTv) return store_.writeInteger(kViewGroup, kSelected, category);
  store_.remove(kViewGroup, kSelected);
  return {};
}

SaveResult ViewSettings::saveName(bool on, const QString& name) const {
  // Off removes only name_f, so the old name stays stored, and load ignores it until the flag is
  // set again.
  if (!on) {
    store_.remove(kViewGroup, kNameFlag);
    return {};
  }
  if (SaveResult written = store_.writeInteger(kViewGroup, kNameFlag, 1); !written.ok()) return written;
  return store_.writeString(kViewGroup, kName, name);
}

SaveResult ViewSettings::saveGroup(const QString& flag, const QString& name, bool on, int32_t value) const {
  if (!on) {
    store_.remove(kViewGroup, flag);
    return {};
  }
  // The flag is written before the value, so if the value write fails, the flag is on and the
  // older value remains.
  return writeIntegers(store_, {{flag, 1}, {name, value}});
}

SaveResult ViewSettings::saveCountry(bool on, int32_t id) const { return saveGroup(kCountryFlag, kCountry, on, id); }

SaveResult ViewSettings::saveGenre(bool on, int32_t id) const { return saveGroup(kGenreFlag, kGenre, on, id); }

SaveResult ViewSettings::saveBitrate(bool on, int32_t bitrate) const {
  return saveGroup(kBitrateFlag, kBitrate, on, bitrate);
}

SaveResult ViewSettings::saveFlags(const ChannelFilter& f) const {
  if (!f.flagsOn) {
    store_.remove(kViewGroup, kFlagsFlag);
    return {};
  }
  // All six status values are written as 0 or 1, but load applies only the 1s.
  return writeIntegers(store_, {{kFlagsFlag, 1},
                                {kWorkfine, f.workfine ? 1 : 0},
                                {kNotworking, f.notworking ? 1 : 0},
                                {kNew, f.isNew ? 1 : 0},
                                {kWrong, f.wrong ? 1 : 0},
                                {kDuplicate, f.duplicate ? 1 : 0},
                                {kSpam, f.spam ? 1 : 0}});
}

void ViewSettings::clearFilters() const {
  // Only the on-flags are removed; the values under them stay stored.
  for (const QString& flag : {kNameFlag, kCountryFlag, kGenreFlag, kBitrateFlag, kFlagsFlag})
    store_.remove(kViewGroup, flag);
}

void loadSettings(ChannelFilter& filter, const SettingsStore& store) { ViewSettings(store).load(filter); }
