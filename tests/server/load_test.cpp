// 200 notices at once against the service on loopback, while a 100,000-channel catalogue is
// being downloaded from it.

#include "catalogue_generate.h"
#include "service_fixture.h"

#include <gtest/gtest.h>
#include <QFile>

#include <atomic>
#include <chrono>
#include <latch>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

TEST(ServiceLoad, RecordsTwoHundredConcurrentNoticesOnceEachWhileServingALargeCatalogue) {
  constexpr int kNotices = 200;
  ServiceOptions options;
  options.threads = 16;
  // All clients share 127.0.0.1, so the per-address limits are raised above the burst sent here.
  options.ratePerSecond = 1000;
  options.rateBurst = 1000;
  options.maxConnectionsPerAddress = 256;
  // The check below needs more than a million bytes, so the download lasts long enough for the
  // notices to meet it.
  RunningService service(generateCatalogueSource(100000, 7), options);
  QFile file(service.cataloguePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string catalogue = file.readAll().toStdString();
  ASSERT_GT(catalogue.size(), 1'000'000u);

  // Notice i is about channel 1000 + i, so every one can be found in the totals.
  auto pathFor = [](int i) {
    const std::string id = std::to_string(1000 + i);
    // i % 4 splits the 200 notices into four kinds of 50 each. This is where the {50, 50, 50, 50}
    // row counts come from.
    switch (i % 4) {
      case 0: return "/service/rate.php?rating=" + std::to_string(1 + i % 5) + "&id=" + id;
      case 1: return "/service/flag.php?flag=" + std::string(kFlagWords[size_t(i % 5)]) + "&id=" + id;
      case 2: return "/service/bad.php?channel_id=" + id;
      default:
        // Submissions add no totals row. This is why they are skipped below and only 150 totals
        // are expected.
        return "/service/new2.php?&group=2&name=Load%20" + std::to_string(i) + "&url=http://load.example/s?n=" + id +
               "&bitrate=64&type=1&homepage=&country=1&genre=1&comment=";
    }
  };

  // The clients block on this latch until the first chunk of the download has arrived, so every
  // notice is sent while the download is already underway.
  std::latch go(1);
  std::atomic<Clock::rep> noticesReleased{0}, noticesDone{0};
  std::string downloaded;
  int downloadStatus = -1;
  Clock::time_point downloadEnd;
  // The download reads slowly, so the notices arrive while it is still being sent.
  std::thread download([&] {
    auto client = service.client();
    bool released = false;
    auto result = client->Get("/service/get.php?key=load", [&](const char* data, size_t size) {
      downloaded.append(data, size);
      if (!released) {
        released = true;
        // This time is later compared with downloadEnd to prove the two overlapped.
        noticesReleased = Clock::now().time_since_epoch().count();
        go.count_down();
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      return true;
    });
    downloadEnd = Clock::now();
    // If no data ever came, the latch is still released so the client threads do not wait forever.
    if (!released) go.count_down();
    if (result) downloadStatus = result->status;
  });

  std::vector<int> statuses(kNotices, -1);
  std::vector<std::thread> clients;
  for (int i = 0; i < kNotices; ++i)
    clients.emplace_back([&, i] {
      auto client = service.client();
      client->set_connection_timeout(30, 0);
      go.wait();
      auto result = client->Get(pathFor(i));
      // A transport failure becomes -100 minus the library's error code. That value cannot look
      // like an HTTP status and is reported by the checks below.
      statuses[size_t(i)] = result ? result->status : -100 - int(result.error());
    });
  for (auto& t : clients) t.join();
  noticesDone = Clock::now().time_since_epoch().count();
  download.join();

  for (int i = 0; i < kNotices; ++i) EXPECT_EQ(statuses[size_t(i)], 200) << pathFor(i);
  ASSERT_EQ(downloadStatus, 200);
  const Framed framed = unframe(downloaded);
  EXPECT_EQ(framed.code, 258);
  // The framed total must equal the bytes received, so a truncated download fails here.
  EXPECT_EQ(framed.total, int64_t(downloaded.size()));
  EXPECT_TRUE(framed.payload == catalogue) << "the catalogue arrived altered";
  EXPECT_GT(downloadEnd.time_since_epoch().count(), noticesReleased.load()) << "the download did not overlap";

  EXPECT_EQ(service.rowCounts(), (std::array<int64_t, 4>{50, 50, 50, 50}));
  const auto store = service.openStore();
  std::string error;
  const auto totals = *store->totals(std::numeric_limits<int64_t>::max(), &error);
  ASSERT_EQ(totals.size(), 150u);
  for (int i = 0; i < kNotices; ++i) {
    if (i % 4 == 3) continue;
    SCOPED_TRACE(pathFor(i));
    const ChannelNoticeTotals& t = totals.at(1000 + i);
    std::array<int64_t, 5> counters{};
    // A flag notice raises the counter at i % 5. For example, i = 1 sets counters[1] and i = 5
    // sets counters[0].
    if (i % 4 == 1) counters[size_t(i % 5)] = 1;
    if (i % 4 == 2) counters[size_t(FlagWord::kBad)] = 1;
    EXPECT_EQ(t.ratingCount, i % 4 == 0 ? 1 : 0);
    // i = 4 sends rating 1 + 4 % 5 = 5, so ratingSum is 5.
    EXPECT_EQ(t.ratingSum, i % 4 == 0 ? 1 + i % 5 : 0);
    EXPECT_EQ(t.counters, counters);
  }
  std::multiset<std::string> names;
  const auto submissions = store->submissions(&error);
  ASSERT_TRUE(submissions) << error;
  for (const auto& s : *submissions) names.insert(s.notice.name);
  std::multiset<std::string> expected;
  // i = 3, 7, …, 199 gives 50 names. The multiset makes a stored duplicate fail the comparison.
  for (int i = 3; i < kNotices; i += 4) expected.insert("Load " + std::to_string(i));
  EXPECT_EQ(names, expected);
}

}  // namespace
