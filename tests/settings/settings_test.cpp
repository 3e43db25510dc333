/*
 * Tests the INI-backed settings store and the typed readers and writers built on it: the view
 * filter filled by loadSettings, catalogue keys, window geometry and column, playback and desktop
 * choices. Each test gets a fresh temporary data folder and store through the Settings fixture,
 * writes raw text or typed values, then reads them back through the typed API or as the file's own
 * text. Several tests assert that writing one group leaves another group absent. Write failures
 * are provoked with a folder in the file's place and a file size limit, and must leave the file as
 * it was.
 */
#include "settings/catalogue_settings.h"
#include "settings/desktop_settings.h"
#include "settings/playback_settings.h"
#include "settings/service_settings.h"
#include "settings/settings_store.h"
#include "settings/view_settings.h"
#include "settings/window_settings.h"
#include "support/full_disk.h"
#include "support/temp_data.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// write() asserts success, so a failed setup write stops the test; fileText() gives empty bytes
// while the file cannot be opened, as before the first write.
struct Settings : ::testing::Test {
  TempData data;
  SettingsStore store{data.settingsPath()};
  ChannelFilter filter;
  void write(const char* name, const QString& value) { ASSERT_TRUE(store.writeString(kViewGroup, name, value).ok()); }
  QByteArray fileText() const {
    QFile file(data.settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

}  // namespace

// With nothing stored, the category falls back to TV and favorites and country are cleared, while
// fields with no reset, like genre, keep what the caller set.
TEST_F(Settings, NoKeyGivesTvAndClearsFavouritesAndCountry) {
  filter.category = kGroupFavorites;
  filter.favorited = 1;
  filter.countryId = 9;
  filter.genreId = 4;
  loadSettings(filter, store);
  EXPECT_EQ(filter.category, kGroupTv);
  EXPECT_EQ(filter.favorited, 0);
  EXPECT_EQ(filter.countryId, 0);
  EXPECT_EQ(filter.genreId, 4);  // everything else keeps its value
}

TEST_F(Settings, IntegersAreStoredAsDecimalText) {
  ASSERT_TRUE(store.writeInteger(kViewGroup, "bitrate", 350).ok());
  ASSERT_TRUE(store.writeInteger(kViewGroup, "country", -5).ok());
  EXPECT_EQ(store.readString(kViewGroup, "bitrate"), "350");
  EXPECT_EQ(store.readString(kViewGroup, "country"), "-5");
  EXPECT_TRUE(fileText().contains("bitrate=350"));
}

// A stored value applies only when its text reads as an integer above 0: "0" in selected leaves
// TV, "fast" reads as 0 so bitrate stays 64, "-1" leaves genre off, and country_f turns on while
// country "0" is ignored.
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
  loadSettings(filter, store);
  EXPECT_EQ(filter.category, kGroupTv);  // a stored 0 cannot restore Favorites
  EXPECT_EQ(filter.favorited, 1);
  EXPECT_TRUE(filter.countryOn);
  EXPECT_EQ(filter.countryId, 12);  // held in memory
  EXPECT_TRUE(filter.bitrateOn);
  EXPECT_EQ(filter.bitrate, 64);  // letters read as 0
  EXPECT_FALSE(filter.genreOn);
  EXPECT_TRUE(filter.spam);
}

// The name is read only once name_f is set; selected "2" restores Radio in the same load.
TEST_F(Settings, NameIsReadOnlyWithItsFlagAndOtherCategoriesRestore) {
  write("name", "News");
  loadSettings(filter, store);
  EXPECT_TRUE(filter.name.isEmpty());
  write("name_f", "1");
  write("selected", "2");
  loadSettings(filter, store);
  EXPECT_TRUE(filter.nameOn);
  EXPECT_EQ(filter.name, "News");
  EXPECT_EQ(filter.category, kGroupRadio);

  // With the flag still on and the text removed, the name filter stays on with empty text.
  store.remove(kViewGroup, "name");
  loadSettings(filter, store);
  EXPECT_TRUE(filter.nameOn);
  EXPECT_TRUE(filter.name.isEmpty());  // on with the empty text
}

// Removing a missing value does nothing; removing a flag leaves its companion value stored, and
// the removed value reads as empty text.
TEST_F(Settings, DeletingAbsentValuesIsSilentAndFlagsKeepTheirValues) {
  EXPECT_NO_THROW(store.remove(kViewGroup, "genre_f"));
  write("genre_f", "1");
  write("genre", "7");
  store.remove(kViewGroup, "genre_f");
  EXPECT_EQ(store.readString(kViewGroup, "genre_f"), "");
  EXPECT_EQ(store.readInteger(kViewGroup, "genre"), 7);
}

// Without stored keys the built-in defaults are returned; a stored key replaces its default and
// lives in its own group.
TEST_F(Settings, CatalogueKeysDefaultToTheServiceTextsAndCanBeChanged) {
  EXPECT_EQ(storedCatalogueKeys(store).key, "rovimuqe.bsk");
  EXPECT_EQ(storedCatalogueKeys(store).iv, "qzkwfmtrvxnjbyhs");
  ASSERT_TRUE(store.writeString(kCatalogueGroup, "key", "other").ok());
  EXPECT_EQ(storedCatalogueKeys(store).key, "other");
  EXPECT_FALSE(store.groupExists(kViewGroup));  // not under the view settings
}

// Geometry is stored as Base64 text in its own group; text that does not decode gives an empty
// geometry, not garbled bytes.
TEST_F(Settings, WindowGeometryHasAGroupOfItsOwnAndIgnoresDamagedText) {
  EXPECT_TRUE(storedWindowGeometry(store).isEmpty());
  const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
  ASSERT_TRUE(storeWindowGeometry(store, geometry).ok());
  EXPECT_EQ(storedWindowGeometry(store), geometry);
  EXPECT_EQ(store.readString(kWindowGroup, "geometry"), "AdnQywAD");  // Base64 text in the INI file
  EXPECT_FALSE(store.groupExists(kViewGroup));                        // not under the view settings
  ASSERT_TRUE(store.writeString(kWindowGroup, "geometry", "not base64!").ok());
  EXPECT_TRUE(storedWindowGeometry(store).isEmpty());
}

// Stored as "1" or "0" in the window group; nothing stored reads as hidden.
TEST_F(Settings, NowColumnIsOffUntilShownAndStaysInTheWindowGroup) {
  EXPECT_FALSE(storedNowColumnShown(store));
  ASSERT_TRUE(storeNowColumnShown(store, true).ok());
  EXPECT_TRUE(storedNowColumnShown(store));
  EXPECT_EQ(store.readString(kWindowGroup, "nowcolumn"), "1");
  EXPECT_FALSE(store.groupExists(kViewGroup));  // the list's filters load as without it
  ASSERT_TRUE(storeNowColumnShown(store, false).ok());
  EXPECT_FALSE(storedNowColumnShown(store));
  EXPECT_EQ(store.readString(kWindowGroup, "nowcolumn"), "0");
}

// A write that fails says so in the words the user is shown, and leaves the file as it was.
TEST_F(Settings, FailedWritesReturnTheTextForTheUser) {
  ASSERT_TRUE(store.writeInteger(kViewGroup, "genre", 7).ok());
  const QByteArray before = fileText();

  // A store whose path is a folder cannot create its file, and the message names the group: the
  // view group by its nested path, the playback group by its own name.
  const SettingsStore folder(data.dataHome());  // a folder where the file belongs
  ASSERT_TRUE(QDir().mkpath(data.dataHome()));
  SaveResult written = folder.writeInteger(kViewGroup, "bitrate", 1);
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.message(), "Failed to create key \\SOFTWARE\\Tellvane\\");
  written = folder.writeString(kPlaybackGroup, "volume", "5");
  EXPECT_EQ(written.message(), "Failed to create key \\Playback\\");

  {
    // The limit lives only inside the braces, so the checks and the final save below run without
    // it.
    const FileSizeLimit fullDisk(before.size());
    written = store.writeInteger(kViewGroup, "bitrate", 1);
  }
  EXPECT_FALSE(written.ok());
  EXPECT_EQ(written.message(), "Failed to set data for 'bitrate'");
  EXPECT_EQ(fileText(), before);

  // A save of several values stops at the first failure.
  {
    const FileSizeLimit fullDisk(before.size());
    // saveCountry writes country_f first and stops there, so the message names country_f and
    // country is never tried.
    written = ViewSettings(store).saveCountry(true, 12);
  }
  EXPECT_EQ(written.message(), "Failed to set data for 'country_f'");
  EXPECT_EQ(fileText(), before);
  // Once the limit is gone, the same save succeeds, so the failure left nothing that blocks a
  // retry.
  EXPECT_TRUE(ViewSettings(store).saveCountry(true, 12).ok());
}

// Every group and value as the program writes it: the INI file's text, byte for byte.
TEST_F(Settings, TheIniFileKeepsItsGroupsNamesAndDecimalText) {
  // Groups and keys come out sorted, capitals before lower case, whatever the write order; the
  // view group's keys sit under a nested path, booleans as 0 or 1, negatives and UTF-8 text
  // verbatim.
  const ViewSettings view(store);
  // Writes favorited=1 together with selected=0.
  ASSERT_TRUE(view.saveFavoritesCategory(true).ok());
  ASSERT_TRUE(view.saveName(true, QStringLiteral("Nachrichten \u00fc")).ok());
  ASSERT_TRUE(view.saveBitrate(true, -128).ok());
  ChannelFilter flags;
  flags.flagsOn = true;
  flags.notworking = true;
  // One saveFlags call writes flag_f and all six flag values, set or not.
  ASSERT_TRUE(view.saveFlags(flags).ok());
  ASSERT_TRUE(store.writeString(kCatalogueGroup, "key", "other").ok());
  ASSERT_TRUE(store.writeString(kServiceGroup, "address", "http://svc.test:81").ok());
  const PlaybackSettings playback(store);
  ASSERT_TRUE(playback.saveVolume(35).ok());
  ASSERT_TRUE(playback.saveMuted(false).ok());
  ASSERT_TRUE(playback.saveLastChannel(-4711).ok());
  ASSERT_TRUE(storeWindowGeometry(store, QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)).ok());
  const DesktopSettings desktop(store);
  ASSERT_TRUE(desktop.saveKeepPlayingInTray(true).ok());
  ASSERT_TRUE(desktop.saveNotifications(false).ok());

  EXPECT_EQ(fileText().toStdString(),
            "[Catalogue]\n"
            "key=other\n"
            "\n"
            "[Desktop]\n"
            "keep_playing_in_tray=1\n"
            "notifications=0\n"
            "\n"
            "[Playback]\n"
            "last_channel=-4711\n"
            "muted=0\n"
            "volume=35\n"
            "\n"
            "[SOFTWARE]\n"
            "Tellvane\\bitrate=-128\n"
            "Tellvane\\bitrate_f=1\n"
            "Tellvane\\duplicate=0\n"
            "Tellvane\\favorited=1\n"
            "Tellvane\\flag_f=1\n"
            "Tellvane\\name=Nachrichten \xc3\xbc\n"
            "Tellvane\\name_f=1\n"
            "Tellvane\\new=0\n"
            "Tellvane\\notworking=1\n"
            "Tellvane\\selected=0\n"
            "Tellvane\\spam=0\n"
            "Tellvane\\workfine=0\n"
            "Tellvane\\wrong=0\n"
            "\n"
            "[Service]\n"
            "address=http://svc.test:81\n"
            "\n"
            "[Window]\n"
            "geometry=AdnQywAD\n");
}

// Radio and Video store their number in selected, TV stores empty text, and each loads back even
// over a Favorites filter.
TEST_F(Settings, CategoryChoiceIsStoredInSelectedAndRestored) {
  // (category saved, "selected" as stored, category after the next load)
  struct Case {
    uint16_t saved;
    const char* stored;
    uint16_t loaded;
  };
  for (const Case& c :
       {Case{kGroupRadio, "2", kGroupRadio}, Case{kGroupVideo, "3", kGroupVideo}, Case{kGroupTv, "", kGroupTv}}) {
    ASSERT_TRUE(ViewSettings(store).saveCategory(c.saved).ok());
    EXPECT_EQ(store.readString(kViewGroup, "selected"), c.stored);
    ChannelFilter loaded;
    loaded.category = kGroupFavorites;
    loadSettings(loaded, store);
    EXPECT_EQ(loaded.category, c.loaded);
  }
}

// Absent values read as no value; a second store on the same file sees the saved volume, so it
// reached disk.
TEST_F(Settings, PlaybackValuesLiveInTheirOwnGroup) {
  const PlaybackSettings playback(store);
  EXPECT_FALSE(playback.volume().has_value());
  EXPECT_FALSE(playback.muted());
  EXPECT_FALSE(playback.lastChannel().has_value());

  ASSERT_TRUE(playback.saveVolume(15).ok());
  ASSERT_TRUE(playback.saveMuted(true).ok());
  ASSERT_TRUE(playback.saveLastChannel(4711).ok());
  EXPECT_EQ(PlaybackSettings(SettingsStore(data.settingsPath())).volume(), 15);
  EXPECT_TRUE(playback.muted());
  EXPECT_EQ(playback.lastChannel(), 4711);
  ASSERT_TRUE(playback.saveVolume(0).ok());
  EXPECT_EQ(playback.volume(), 0);  // silence is a volume, not a missing value
  EXPECT_FALSE(store.groupExists(kViewGroup));

  const QByteArray text = fileText();
  EXPECT_TRUE(text.contains("[Playback]")) << text.constData();
  EXPECT_TRUE(text.contains("last_channel=4711")) << text.constData();

  // Values the program never writes read as absent.
  for (const char* bad : {"101", "-1", "loud", ""}) {
    ASSERT_TRUE(store.writeString(kPlaybackGroup, "volume", bad).ok());
    EXPECT_FALSE(playback.volume().has_value()) << bad;
  }
  ASSERT_TRUE(store.writeString(kPlaybackGroup, "last_channel", "0").ok());
  EXPECT_FALSE(playback.lastChannel().has_value());
}

// Keep playing stays unset until saved, while notifications read as on by default.
TEST_F(Settings, DesktopChoicesReadAsNotChosenUntilSavedAsZeroOrOne) {
  const DesktopSettings desktop(store);
  EXPECT_FALSE(desktop.keepPlayingInTray().has_value());  // the question is still to be asked
  EXPECT_TRUE(desktop.notifications());

  ASSERT_TRUE(desktop.saveKeepPlayingInTray(false).ok());
  ASSERT_TRUE(desktop.saveNotifications(false).ok());
  const SettingsStore again(data.settingsPath());
  const DesktopSettings reread(again);
  EXPECT_EQ(reread.keepPlayingInTray(), false);
  EXPECT_FALSE(reread.notifications());
  EXPECT_FALSE(store.groupExists(kPlaybackGroup));

  // (stored text, keep playing as read, notifications as read)
  struct Case {
    const char* text;
    std::optional<bool> keep;
    bool notifications;
  };
  // Text is trimmed and only 0 or 1 count: " 0 " reads as 0, while "2", "yes" and empty text read
  // as unset for keep playing and as on for notifications.
  for (const Case& c : {Case{"1", true, true}, Case{" 0 ", false, false}, Case{"2", std::nullopt, true},
                        Case{"yes", std::nullopt, true}, Case{"", std::nullopt, true}}) {
    ASSERT_TRUE(store.writeString(kDesktopGroup, "keep_playing_in_tray", c.text).ok());
    ASSERT_TRUE(store.writeString(kDesktopGroup, "notifications", c.text).ok());
    EXPECT_EQ(desktop.keepPlayingInTray(), c.keep) << c.text;
    EXPECT_EQ(desktop.notifications(), c.notifications) << c.text;
  }
}
