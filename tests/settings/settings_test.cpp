#include "settings/catalogue_settings.h"
#include "settings/playback_settings.h"
#include "settings/settings_store.h"
#include "settings/view_settings.h"
#include "settings/window_settings.h"
#include "support/temp_data.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

struct Settings : ::testing::Test {
  TempData data;
  SettingsStore store{data.settingsPath()};
  ChannelFilter filter;
  void write(const char* name, const QString& value) { store.writeString(kViewKeyPath, name, value); }
};

}  // namespace

TEST_F(Settings, NoKeyGivesTvAndClearsFavouritesAndCountry) {
  filter.category = kGroupFavorites;
  filter.favorited = 1;
  filter.countryId = 9;
  filter.genreId = 4;
  LoadSettings(filter, store);
  EXPECT_EQ(filter.category, kGroupTv);
  EXPECT_EQ(filter.favorited, 0);
  EXPECT_EQ(filter.countryId, 0);
  EXPECT_EQ(filter.genreId, 4);  // everything else keeps its value
}

TEST_F(Settings, IntegersAreStoredAsDecimalText) {
  store.writeInteger(kViewKeyPath, "bitrate", 350);
  store.writeInteger(kViewKeyPath, "country", -5);
  EXPECT_EQ(store.readString(kViewKeyPath, "bitrate"), "350");
  EXPECT_EQ(store.readString(kViewKeyPath, "country"), "-5");
  QFile file(data.settingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("bitrate=350"));
}

TEST_F(Settings, OnlyValuesAboveZeroApply) {
  write("selected", "0");
  write("favorited", "1");
  write("country_f", "1");
  write("country", "0");
  write("bitrate_f", "1");
  write("bitrate", "fast");
  write("genre_f", "-1");
  write("spam", "1");
  filter.category = kGroupTv;
  filter.countryId = 12;
  filter.bitrate = 64;
  LoadSettings(filter, store);
  EXPECT_EQ(filter.category, kGroupTv);  // a stored 0 cannot restore Favorites
  EXPECT_EQ(filter.favorited, 1);
  EXPECT_TRUE(filter.countryOn);
  EXPECT_EQ(filter.countryId, 12);  // held in memory
  EXPECT_TRUE(filter.bitrateOn);
  EXPECT_EQ(filter.bitrate, 64);  // letters read as 0
  EXPECT_FALSE(filter.genreOn);
  EXPECT_TRUE(filter.spam);
}

TEST_F(Settings, NameIsReadOnlyWithItsFlagAndOtherCategoriesRestore) {
  write("name", "News");
  LoadSettings(filter, store);
  EXPECT_TRUE(filter.name.isEmpty());
  write("name_f", "1");
  write("selected", "2");
  LoadSettings(filter, store);
  EXPECT_TRUE(filter.nameOn);
  EXPECT_EQ(filter.name, "News");
  EXPECT_EQ(filter.category, kGroupRadio);

  store.remove(kViewKeyPath, "name");
  LoadSettings(filter, store);
  EXPECT_TRUE(filter.nameOn);
  EXPECT_TRUE(filter.name.isEmpty());  // on with the empty text
}

TEST_F(Settings, DeletingAbsentValuesIsSilentAndFlagsKeepTheirValues) {
  EXPECT_NO_THROW(store.remove(kViewKeyPath, "genre_f"));
  write("genre_f", "1");
  write("genre", "7");
  store.remove(kViewKeyPath, "genre_f");
  EXPECT_EQ(store.readString(kViewKeyPath, "genre_f"), "");
  EXPECT_EQ(store.readInteger(kViewKeyPath, "genre"), 7);
}

TEST_F(Settings, CatalogueKeysDefaultToTheServiceTextsAndCanBeChanged) {
  EXPECT_EQ(StoredCatalogueKeys(store).key, "rovimuqe.bsk");
  EXPECT_EQ(StoredCatalogueKeys(store).iv, "qzkwfmtrvxnjbyhs");
  store.writeString(kCatalogueKeyPath, "key", "other");
  EXPECT_EQ(StoredCatalogueKeys(store).key, "other");
  EXPECT_FALSE(store.keyExists(kViewKeyPath));  // not under the view settings
}

TEST_F(Settings, WindowGeometryHasAGroupOfItsOwnAndIgnoresDamagedText) {
  EXPECT_TRUE(StoredWindowGeometry(store).isEmpty());
  const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
  StoreWindowGeometry(store, geometry);
  EXPECT_EQ(StoredWindowGeometry(store), geometry);
  EXPECT_EQ(store.readString(kWindowKeyPath, "geometry"), "AdnQywAD");  // Base64 text in the INI file
  EXPECT_FALSE(store.keyExists(kViewKeyPath));                          // not under the view settings
  store.writeString(kWindowKeyPath, "geometry", "not base64!");
  EXPECT_TRUE(StoredWindowGeometry(store).isEmpty());
}

TEST_F(Settings, WriteToAnUnwritableStoreRaises) {
  const SettingsStore broken(data.dataHome());  // a folder, not a file
  EXPECT_THROW(broken.writeInteger(kViewKeyPath, "bitrate", 1), std::runtime_error);
}

TEST_F(Settings, CategoryChoiceIsStoredInSelectedAndRestored) {
  // (category saved, "selected" as stored, category after the next load)
  struct Case {
    uint16_t saved;
    const char* stored;
    uint16_t loaded;
  };
  for (const Case& c :
       {Case{kGroupRadio, "2", kGroupRadio}, Case{kGroupVideo, "3", kGroupVideo}, Case{kGroupTv, "", kGroupTv}}) {
    ViewSettings(store).saveCategory(c.saved);
    EXPECT_EQ(store.readString(kViewKeyPath, "selected"), c.stored);
    ChannelFilter loaded;
    loaded.category = kGroupFavorites;
    LoadSettings(loaded, store);
    EXPECT_EQ(loaded.category, c.loaded);
  }
}

TEST_F(Settings, PlaybackValuesLiveInTheirOwnGroup) {
  const PlaybackSettings playback(store);
  EXPECT_FALSE(playback.volume().has_value());
  EXPECT_FALSE(playback.muted());
  EXPECT_FALSE(playback.lastChannel().has_value());

  playback.saveVolume(15);
  playback.saveMuted(true);
  playback.saveLastChannel(4711);
  EXPECT_EQ(PlaybackSettings(SettingsStore(data.settingsPath())).volume(), 15);
  EXPECT_TRUE(playback.muted());
  EXPECT_EQ(playback.lastChannel(), 4711);
  playback.saveVolume(0);
  EXPECT_EQ(playback.volume(), 0);  // silence is a volume, not a missing value
  EXPECT_FALSE(store.keyExists(kViewKeyPath));

  QFile file(data.settingsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Playback]")) << text.constData();
  EXPECT_TRUE(text.contains("last_channel=4711")) << text.constData();

  // Values the program never writes read as absent.
  for (const char* bad : {"101", "-1", "loud", ""}) {
    store.writeString(kPlaybackKeyPath, "volume", bad);
    EXPECT_FALSE(playback.volume().has_value()) << bad;
  }
  store.writeString(kPlaybackKeyPath, "last_channel", "0");
  EXPECT_FALSE(playback.lastChannel().has_value());
}
