#include "catalogue_generate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QStringList>
#include <random>

namespace {

const QStringList kCountries = {
    "Germany", "France", "United Kingdom", "Italy", "Spain", "Österreich", "Schweiz", "Polska",
    "Česko", "Россия", "Україна", "Türkiye", "Ελλάδα", "Portugal", "Nederland", "België",
    "Sverige", "Norge", "Danmark", "Suomi", "Magyarország", "România", "България", "Hrvatska",
    "Srbija", "USA", "Canada", "México", "Brasil", "Argentina", "日本", "中国", "한국", "India",
    "Australia", "New Zealand", "South Africa", "Egypt", "Israel", "Ireland"};

const QStringList kGenres = {"News", "Sports", "Music", "Movies", "Kids", "Documentary",
                             "Religion", "Entertainment", "Education", "Talk", "Jazz", "Classical",
                             "Rock", "Pop", "Country", "Hip-Hop", "Electronic", "Culture",
                             "Weather", "Business", "Comedy", "Travel", "Science", "Regional",
                             "Shopping"};

const QStringList kWords = {"radio", "TV", "News", "music", "Classic", "FM", "Jazz", "Live",
                            "one", "Plus", "city", "Channel", "sport", "Hits", "Welle", "Kultur",
                            "Info", "Café", "Música", "Радио", "Новости", "テレビ", "Öko", "nord",
                            "Süd", "WEST", "east", "24", "Gold", "Retro", "Club", "Vision"};

const QStringList kComments = {"", "Live stream", "Öffentlich-rechtlich", "24/7 news",
                               "Best of the 80s and 90s", "Regional programme", "Sport & more",
                               "Musique française", "Low bandwidth", "HD stream"};

}  // namespace

QJsonObject GenerateCatalogueSource(int channels, uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };

  QJsonArray countries, genres;
  for (int i = 0; i < kCountries.size(); ++i) countries.append(QJsonObject{{"id", i + 1}, {"name", kCountries[i]}});
  for (int i = 0; i < kGenres.size(); ++i) genres.append(QJsonObject{{"id", i + 1}, {"name", kGenres[i]}});

  const int bitrates[] = {0, 32, 48, 64, 96, 128, 192, 256, 300, 320, 500, 800, 1200, 2500};
  QJsonArray groups[3];
  for (int i = 0; i < channels; ++i) {
    const int group = chance(0.5) ? 0 : chance(0.7) ? 1 : 2;
    QStringList words;
    const int wordCount = 1 + pick(3);
    for (int w = 0; w < wordCount; ++w) words.append(kWords[pick(int(kWords.size()))]);
    if (chance(0.3)) words.append(QString::number(pick(100)));
    const QString name = words.join(QLatin1Char(' '));
    const int id = i + 1;
    const int rated = chance(0.3) ? 0 : pick(200);
    const double rating = rated * (1.0 + pick(400) / 100.0);
    auto counter = [&](double p) { return chance(p) ? pick(20) : 0; };
    const char* scheme = chance(0.7) ? "http" : chance(0.5) ? "https" : "mms";
    groups[group].append(QJsonObject{
        {"id", id},
        {"name", name},
        {"url", QStringLiteral("%1://stream%2.example.net/live/%3").arg(QLatin1String(scheme)).arg(id % 97).arg(id)},
        {"bitrate", bitrates[pick(14)]},
        {"type_id", chance(0.9) ? 1 : chance(0.5) ? 0 : 2},
        {"homepage", chance(0.8) ? QStringLiteral("https://www.example%1.org/").arg(id % 500) : QString()},
        {"country_id", 1 + pick(int(kCountries.size()))},
        {"genre_id", chance(0.97) ? 1 + pick(int(kGenres.size())) : 999},
        {"comment", kComments[pick(int(kComments.size()))]},
        {"rating", rating},
        {"rated", rated},
        {"workfine", counter(0.5)},
        {"notworking", counter(0.3)},
        {"wrong", counter(0.1)},
        {"duplicate", counter(0.05)},
        {"spam", counter(0.03)},
    });
  }
  return QJsonObject{
      {"version", QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm"))},
      {"countries", countries},
      {"genres", genres},
      {"tv", groups[0]},
      {"radio", groups[1]},
      {"video", groups[2]},
  };
}
