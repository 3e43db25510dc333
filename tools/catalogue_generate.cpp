/*
 * Makes deterministic synthetic catalogues from a seed. generateChannels draws every field of each
 * channel from one mt19937 in a fixed order and hands a reused record to a callback.
 * generateCatalogueSource gathers these records into the JSON source form.
 * generateCatalogueEntries writes them straight into the pipe-separated entry lines instead. Both
 * use the same fixed country and genre lists, numbered from 1, and both stamp the version with the
 * current local time, so two runs with the same seed differ only in that stamp.
 */
#include "catalogue_generate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QLocale>
#include <QStringList>
#include <random>

namespace {

// A country's id is its index plus one, in both outputs; generated channels draw countryId from 1
// to the list size.
const QStringList kCountries = {
    "Germany", "France", "United Kingdom", "Italy",       "Spain",        "Österreich", "Schweiz",   "Polska",
    "Česko",   "Россия", "Україна",        "Türkiye",     "Ελλάδα",       "Portugal",   "Nederland", "België",
    "Sverige", "Norge",  "Danmark",        "Suomi",       "Magyarország", "România",    "България",  "Hrvatska",
    "Srbija",  "USA",    "Canada",         "México",      "Brasil",       "Argentina",  "日本",      "中国",
    "한국",    "India",  "Australia",      "New Zealand", "South Africa", "Egypt",      "Israel",    "Ireland"};

// Genre ids run from 1 to 25; about 3% of channels get genre 999 instead, which is in neither
// list.
const QStringList kGenres = {
    "News",    "Sports",   "Music",     "Movies", "Kids",    "Documentary", "Religion", "Entertainment", "Education",
    "Talk",    "Jazz",     "Classical", "Rock",   "Pop",     "Country",     "Hip-Hop",  "Electronic",    "Culture",
    "Weather", "Business", "Comedy",    "Travel", "Science", "Regional",    "Shopping"};

const QStringList kWords = {"radio", "TV",   "News",   "music",   "Classic", "FM",     "Jazz",  "Live",
                            "one",   "Plus", "city",   "Channel", "sport",   "Hits",   "Welle", "Kultur",
                            "Info",  "Café", "Música", "Радио",   "Новости", "テレビ", "Öko",   "nord",
                            "Süd",   "WEST", "east",   "24",      "Gold",    "Retro",  "Club",  "Vision"};

// The first comment is empty, so about one channel in ten has no comment.
const QStringList kComments = {"",
                               "Live stream",
                               "Öffentlich-rechtlich",
                               "24/7 news",
                               "Best of the 80s and 90s",
                               "Regional programme",
                               "Sport & more",
                               "Musique française",
                               "Low bandwidth",
                               "HD stream"};

// One generated channel; the JSON source and the packed entry texts are both built from it,
// so both forms hold the same channels.
struct GeneratedChannel {
  // Selects the output array or entry: groups[0] becomes "tv", groups[1] "radio" and groups[2]
  // "video".
  int group = 0;  // 0 tv, 1 radio, 2 video
  int id = 0;
  QString name, url, homepage, comment;
  int bitrate = 0, typeId = 0, countryId = 0, genreId = 0;
  double rating = 0;
  int rated = 0, workfine = 0, notworking = 0, wrong = 0, duplicate = 0, spam = 0;
};

template <typename OnChannel>
void generateChannels(int channels, uint32_t seed, OnChannel onChannel) {
  std::mt19937 rng(seed);
  // Uniform over 0 to n-1 inclusive; n must be at least 1.
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  // True with probability p; each call consumes one draw, which is why the draw order matters.
  auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  const int bitrates[] = {0, 32, 48, 64, 96, 128, 192, 256, 300, 320, 500, 800, 1200, 2500};
  // One record is reused for every channel. Each field is reassigned on every pass, so no value
  // carries over from the previous channel.
  GeneratedChannel c;
  for (int i = 0; i < channels; ++i) {
    // The draws keep their order: the same seed gives the same channels as before.
    c.group = chance(0.5) ? 0 : chance(0.7) ? 1 : 2;
    QStringList words;
    // One to three words, each picked with repetition allowed.
    const int wordCount = 1 + pick(3);
    for (int w = 0; w < wordCount; ++w) words.append(kWords[pick(int(kWords.size()))]);
    if (chance(0.3)) words.append(QString::number(pick(100)));
    c.name = words.join(QLatin1Char(' '));
    // Ids run from 1 across all three groups, so each id appears exactly once in the catalogue.
    c.id = i + 1;
    c.rated = chance(0.3) ? 0 : pick(200);
    // The total is rated times a factor from 1.00 to 4.99. For example, rated 10 with pick 250
    // gives 10 × 3.5 = 35, a mean of 3.5. Rated 0 always gives a total of 0.
    c.rating = c.rated * (1.0 + pick(400) / 100.0);
    // With probability p a counter gets 0 to 19, otherwise 0.
    auto counter = [&](double p) { return chance(p) ? pick(20) : 0; };
    // Yields http 70%, https 15% and mms 15%.
    const char* scheme = chance(0.7) ? "http" : chance(0.5) ? "https" : "mms";
    c.url = QStringLiteral("%1://stream%2.example.net/live/%3").arg(QLatin1String(scheme)).arg(c.id % 97).arg(c.id);
    // pick(14) matches the 14 entries of bitrates, so the index stays in range.
    c.bitrate = bitrates[pick(14)];
    // Yields type 1 at 90%, type 0 at 5% and type 2 at 5%.
    c.typeId = chance(0.9) ? 1 : chance(0.5) ? 0 : 2;
    // About one channel in five gets an empty homepage.
    c.homepage = chance(0.8) ? QStringLiteral("https://www.example%1.org/").arg(c.id % 500) : QString();
    c.countryId = 1 + pick(int(kCountries.size()));
    c.genreId = chance(0.97) ? 1 + pick(int(kGenres.size())) : 999;
    c.comment = kComments[pick(int(kComments.size()))];
    c.workfine = counter(0.5);
    c.notworking = counter(0.3);
    c.wrong = counter(0.1);
    c.duplicate = counter(0.05);
    c.spam = counter(0.03);
    // The callback gets the shared record, so it must copy anything it keeps before the next pass
    // overwrites it.
    onChannel(c);
  }
}

// Local time in the catalogue's "yyyyMMddHHmm" stamp form, so each build is stamped with the
// minute it was made.
QString versionNow() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm")); }

}  // namespace

QJsonObject generateCatalogueSource(int channels, uint32_t seed) {
  QJsonArray countries, genres;
  for (int i = 0; i < kCountries.size(); ++i) countries.append(QJsonObject{{"id", i + 1}, {"name", kCountries[i]}});
  for (int i = 0; i < kGenres.size(); ++i) genres.append(QJsonObject{{"id", i + 1}, {"name", kGenres[i]}});
  // Indexed by the channel's group, 0 to 2, so each channel lands in exactly one of the three
  // arrays.
  QJsonArray groups[3];
  generateChannels(channels, seed, [&groups](const GeneratedChannel& c) {
    groups[c.group].append(QJsonObject{
        {"id", c.id},
        {"name", c.name},
        {"url", c.url},
        {"bitrate", c.bitrate},
        {"type_id", c.typeId},
        {"homepage", c.homepage},
        {"country_id", c.countryId},
        {"genre_id", c.genreId},
        {"comment", c.comment},
        {"rating", c.rating},
        {"rated", c.rated},
        {"workfine", c.workfine},
        {"notworking", c.notworking},
        {"wrong", c.wrong},
        {"duplicate", c.duplicate},
        {"spam", c.spam},
    });
  });
  return QJsonObject{
      {"version", versionNow()}, {"countries", countries}, {"genres", genres},
      {"tv", groups[0]},         {"radio", groups[1]},     {"video", groups[2]},
  };
}

CatalogueSource generateCatalogueEntries(int channels, uint32_t seed) {
  auto namedList = [](const QStringList& names) {
    QByteArray text;
    // Gives lines such as "1|Germany\r\n". Country and genre names stay plain UTF-8 and are not
    // Base64-encoded, unlike channel names.
    for (int i = 0; i < names.size(); ++i) text += QByteArray::number(i + 1) + '|' + names[i].toUtf8() + "\r\n";
    return text;
  };
  QByteArray groups[3];
  generateChannels(channels, seed, [&groups](const GeneratedChannel& c) {
    // Fields appear in the same order as channelLineOf's; name and comment are Base64. The rating
    // uses its shortest form, so 35.0 becomes "35" and 13.5 stays "13.5".
    QByteArray& t = groups[c.group];
    // The line catalogueSourceFromJson writes for the same channel.
    t += QByteArray::number(c.id) + '|' + c.name.toUtf8().toBase64() + '|' + c.url.toUtf8() + '|' +
         QByteArray::number(c.bitrate) + '|' + QByteArray::number(c.typeId) + '|' + c.homepage.toUtf8() + '|' +
         QByteArray::number(c.countryId) + '|' + QByteArray::number(c.genreId) + '|' + c.comment.toUtf8().toBase64() +
         '|' + QByteArray::number(c.rating, 'g', QLocale::FloatingPointShortest) + '|' + QByteArray::number(c.rated) +
         '|' + QByteArray::number(c.workfine) + '|' + QByteArray::number(c.notworking) + '|' +
         QByteArray::number(c.wrong) + '|' + QByteArray::number(c.duplicate) + '|' + QByteArray::number(c.spam) +
         "\r\n";
  });
  CatalogueSource source;
  // Entries follow the same order the JSON reader uses, with repeat left at 1 and the default
  // compression level.
  source.entries = {{QStringLiteral("version.dat"), versionNow().toUtf8() + "\r\n"},
                    {QStringLiteral("countries.dat"), namedList(kCountries)},
                    {QStringLiteral("genres.dat"), namedList(kGenres)},
                    {QStringLiteral("tv.dat"), groups[0]},
                    {QStringLiteral("radio.dat"), groups[1]},
                    {QStringLiteral("video.dat"), groups[2]}};
  return source;
}
