#include "settings/view_settings.h"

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

}  // namespace

void ViewSettings::load(ChannelFilter& filter) const {
  if (!store_.keyExists(kViewKeyPath)) {
    filter.category = kGroupTv;
    filter.favorited = 0;
    filter.countryId = 0;
    return;
  }
  auto read = [this](const QString& name) { return store_.readInteger(kViewKeyPath, name); };
  auto apply16 = [&read](const QString& name, uint16_t& field) {
    if (const int32_t v = read(name); v > 0) field = static_cast<uint16_t>(v);
  };
  auto applyBool = [&read](const QString& name, bool& field) {
    if (const int32_t v = read(name); v > 0) field = (v & 0xFF) != 0;
  };
  apply16(kSelected, filter.category);
  apply16(kFavorited, filter.favorited);
  if (const int32_t nameFlag = read(kNameFlag); nameFlag > 0) {
    filter.nameOn = (nameFlag & 0xFF) != 0;
    filter.name = store_.readString(kViewKeyPath, kName);
  }
  applyBool(kCountryFlag, filter.countryOn);
  apply16(kCountry, filter.countryId);
  applyBool(kGenreFlag, filter.genreOn);
  apply16(kGenre, filter.genreId);
  applyBool(kBitrateFlag, filter.bitrateOn);
  if (const int32_t v = read(kBitrate); v > 0) filter.bitrate = v;
  applyBool(kFlagsFlag, filter.flagsOn);
  applyBool(kWorkfine, filter.workfine);
  applyBool(kNotworking, filter.notworking);
  applyBool(kNew, filter.isNew);
  applyBool(kWrong, filter.wrong);
  applyBool(kDuplicate, filter.duplicate);
  applyBool(kSpam, filter.spam);
}

void ViewSettings::saveFavoritesCategory(bool on) const {
  if (on) {
    store_.writeInteger(kViewKeyPath, kSelected, kGroupFavorites);
    store_.writeInteger(kViewKeyPath, kFavorited, 1);
  } else {
    store_.remove(kViewKeyPath, kSelected);
    store_.remove(kViewKeyPath, kFavorited);
  }
}

void ViewSettings::saveCategory(uint16_t category) const {
  if (category == kGroupTv)
    store_.remove(kViewKeyPath, kSelected);
  else
    store_.writeInteger(kViewKeyPath, kSelected, category);
}

void ViewSettings::saveName(bool on, const QString& name) const {
  if (!on) {
    store_.remove(kViewKeyPath, kNameFlag);
    return;
  }
  store_.writeInteger(kViewKeyPath, kNameFlag, 1);
  store_.writeString(kViewKeyPath, kName, name);
}

void ViewSettings::saveCountry(bool on, int32_t id) const {
  if (!on) {
    store_.remove(kViewKeyPath, kCountryFlag);
    return;
  }
  store_.writeInteger(kViewKeyPath, kCountryFlag, 1);
  store_.writeInteger(kViewKeyPath, kCountry, id);
}

void ViewSettings::saveGenre(bool on, int32_t id) const {
  if (!on) {
    store_.remove(kViewKeyPath, kGenreFlag);
    return;
  }
  store_.writeInteger(kViewKeyPath, kGenreFlag, 1);
  store_.writeInteger(kViewKeyPath, kGenre, id);
}

void ViewSettings::saveBitrate(bool on, int32_t bitrate) const {
  if (!on) {
    store_.remove(kViewKeyPath, kBitrateFlag);
    return;
  }
  store_.writeInteger(kViewKeyPath, kBitrateFlag, 1);
  store_.writeInteger(kViewKeyPath, kBitrate, bitrate);
}

void ViewSettings::saveFlags(const ChannelFilter& f) const {
  if (!f.flagsOn) {
    store_.remove(kViewKeyPath, kFlagsFlag);
    return;
  }
  store_.writeInteger(kViewKeyPath, kFlagsFlag, 1);
  store_.writeInteger(kViewKeyPath, kWorkfine, f.workfine ? 1 : 0);
  store_.writeInteger(kViewKeyPath, kNotworking, f.notworking ? 1 : 0);
  store_.writeInteger(kViewKeyPath, kNew, f.isNew ? 1 : 0);
  store_.writeInteger(kViewKeyPath, kWrong, f.wrong ? 1 : 0);
  store_.writeInteger(kViewKeyPath, kDuplicate, f.duplicate ? 1 : 0);
  store_.writeInteger(kViewKeyPath, kSpam, f.spam ? 1 : 0);
}

void ViewSettings::clearFilters() const {
  for (const QString& flag : {kNameFlag, kCountryFlag, kGenreFlag, kBitrateFlag, kFlagsFlag})
    store_.remove(kViewKeyPath, flag);
}

void LoadSettings(ChannelFilter& filter, const SettingsStore& store) { ViewSettings(store).load(filter); }
