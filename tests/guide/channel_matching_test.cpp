/*
 * Tests the two halves of guide channel matching: normaliseChannelName, which turns a display name
 * into a comparison key, and matchGuideChannel, which looks a playlist entry up in a
 * GuideChannelIndex. The lookup tries the tvg id first, then the normalised name, then uses the
 * country to choose among name matches. Both tests are tables run in a loop, and the failing input
 * is streamed into each assertion message.
 */
#include "guide/channel_matching.h"

#include <gtest/gtest.h>

// As the cases show, the key keeps only lower-cased letters and digits. Accents are folded (é to
// e, Ö to o) and ß becomes ss. Quality marks (SD, HD, FHD, UHD, 4K, 720p, 1080p), a "+1"
// timeshift, bracketed notes and a leading "DE:" or "UK |" prefix are removed. A leading digit as
// in "4Music" stays.
TEST(ChannelMatching, NormalisesNames) {
  const struct {
    const char* name;
    const char* key;
  } cases[] = {
      {"Das Erste HD", "daserste"},
      {"das-erste", "daserste"},
      {"DAS  ERSTE (720p) [Geo-blocked]", "daserste"},
      {"Arte FHD", "arte"},
      {"Arte UHD 4K", "arte"},
      {"Channel 4 +1", "channel4"},
      {"Channel 4+1 HD", "channel4"},
      {"BBC One SD", "bbcone"},
      {"DE: ZDF HD", "zdf"},
      {"UK | Sky News", "skynews"},
      {"Télé Québec", "telequebec"},
      {"ÖRF 1", "orf1"},
      {"Straße TV", "strassetv"},
      {"HD", "hd"},  // nothing but a mark keeps it
      {"Sat.1 1080p", "sat1"},
      {"4Music", "4music"},
      {"", ""},
  };
  // Names go through fromUtf8 so the accented cases reach the normaliser as real characters.
  for (const auto& c : cases) EXPECT_EQ(normaliseChannelName(QString::fromUtf8(c.name)).toStdString(), c.key) << c.name;
}

TEST(ChannelMatching, MatchesByIdThenNameThenCountry) {
  // A country can come from a display name's second field ("fr" for Arte) or, as "sport-b.it"
  // answering "it" shows, from the id's suffix.
  const std::vector<GuideChannel> guide = {
      {QStringLiteral("DasErste.de"), {{QStringLiteral("Das Erste"), QStringLiteral("de")}}, {}},
      {QStringLiteral("ZDF.de"), {{QStringLiteral("ZDF"), {}}, {QStringLiteral("ZDF HD"), {}}}, {}},
      {QStringLiteral("Arte.fr"), {{QStringLiteral("Arte"), QStringLiteral("fr")}}, {}},
      {QStringLiteral("Arte.de"), {{QStringLiteral("ARTE"), QStringLiteral("de")}}, {}},
      {QStringLiteral("news-1"), {{QStringLiteral("News (UK)"), {}}}, {}},
      {QStringLiteral("news-2"), {{QStringLiteral("US: News"), {}}}, {}},
      {QStringLiteral("sport-a"), {{QStringLiteral("Sport"), {}}}, {}},
      {QStringLiteral("sport-b.it"), {{QStringLiteral("Sport"), {}}}, {}},
  };
  const GuideChannelIndex index(guide);
  // Worked case: "Arte HD" with "DE" normalises to "arte", which both Arte entries share ("ARTE"
  // too). The country, compared without regard to case, picks Arte.de. A known tvg id such as
  // "zdf.DE" wins whatever the name; an unknown id falls back to the name.
  const struct {
    const char* tvgId;
    const char* name;
    const char* country;
    std::optional<QString> expected;
  } cases[] = {
      {"ZDF.de", "something else", "", QStringLiteral("ZDF.de")},
      {"zdf.DE", "", "", QStringLiteral("ZDF.de")},
      {"unknown.id", "Das Erste HD", "", QStringLiteral("DasErste.de")},
      {"", "ZDF FHD", "", QStringLiteral("ZDF.de")},
      {"", "Arte HD", "DE", QStringLiteral("Arte.de")},
      {"", "Arte HD", "fr", QStringLiteral("Arte.fr")},
      {"", "Arte HD", "", QStringLiteral("Arte.fr")},  // no country: the first in the guide
      {"", "Arte HD", "it", std::nullopt},             // every candidate names another country
      {"", "News", "us", QStringLiteral("news-2")},
      {"", "News", "uk", QStringLiteral("news-1")},
      {"", "Sport", "it", QStringLiteral("sport-b.it")},
      {"", "Sport", "de", QStringLiteral("sport-a")},  // the one without a country is not ruled out
      {"", "Unknown Channel", "", std::nullopt},
      {"", "", "", std::nullopt},
  };
  // The expected optional is std::nullopt where no guide channel may be chosen, so a wrong match
  // and a missing match both fail.
  for (const auto& c : cases)
    EXPECT_EQ(
        matchGuideChannel(QString::fromUtf8(c.tvgId), QString::fromUtf8(c.name), QString::fromUtf8(c.country), index),
        c.expected)
        << c.tvgId << " / " << c.name << " / " << c.country;
}
