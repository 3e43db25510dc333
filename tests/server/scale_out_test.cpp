// Several service instances on one PostgreSQL database behind the nginx front of deploy/,
// all on loopback: a bounded load of notices and catalogue downloads while one instance is
// killed halfway. Every acknowledged notice must be stored exactly once, every download
// must arrive byte for byte.

#include "catalogue_file.h"
#include "catalogue_generate.h"
#include "deploy_harness.h"
#include "notice_store.h"
#include "service_fixture.h"

#include <httplib.h>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>

namespace {

TEST(ScaleOut, ThreeInstancesBehindNginxStoreEveryAcknowledgedNoticeOnceWhileOneIsKilled) {
  QTemporaryDir temp;
  const std::string dir = temp.path().toStdString();
  ::chmod(dir.c_str(), 0755);
  TempPostgres postgres;
  std::string whyNot;
  if (!postgres.start(dir, &whyNot)) GTEST_SKIP() << "PostgreSQL cannot run here: " << whyNot;

  const QString cataloguePath = temp.path() + "/channels.dat";
  writeCatalogueFile(cataloguePath, generateCatalogueSource(20000, 9));
  QFile file(cataloguePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string expected = frameReply(kReplyCatalogue, file.readAll().toStdString());
  for (const char* sub : {"/framed", "/media", "/front"}) ::mkdir((dir + sub).c_str(), 0755);

  // Two instances nginx reaches over TCP, the third over its UNIX socket (as one on nginx's
  // own machine is deployed).
  ServiceInstance instances[3];
  std::vector<int> ports;
  const std::string socketPath = dir + "/instance2.sock";
  for (int i = 0; i < 3; ++i) {
    std::string error;
    const std::string data = dir + "/instance" + std::to_string(i);
    ::mkdir(data.c_str(), 0755);
    std::vector<std::string> args = {"--data",        data,
                                     "--catalogue",   cataloguePath.toStdString(),
                                     "--store",       postgres.location(),
                                     "--trust-front", "127.0.0.1",
                                     "--framed-dir",  dir + "/framed",
                                     "--rate",        "1000000",
                                     "--burst",       "1000000"};
    if (i == 2) args.insert(args.end(), {"--front-socket", socketPath});
    ASSERT_TRUE(instances[i].start(TELLVANE_SERVICE_BIN, args, data + "/service.log", &error)) << error;
    if (i < 2) ports.push_back(instances[i].port());
  }
  NginxFront front;
  FrontSettings settings;
  settings.templatePath = TELLVANE_SOURCE_DIR "/deploy/tellvane-front.conf";
  settings.dir = dir + "/front";
  settings.servicePorts = ports;
  settings.serviceSockets = {socketPath};
  settings.framedDir = dir + "/framed";
  settings.mediaDir = dir + "/media";
  if (::access("/usr/sbin/nginx", X_OK) != 0)
    GTEST_SKIP() << "nginx is not installed (scripts/deps installs nginx-light)";
  ASSERT_TRUE(front.start(settings, &whyNot)) << whyNot;

  constexpr int kClients = 8, kPerClient = 150, kDownloads = 24;
  std::mutex mutex;
  std::set<std::string> acknowledged;
  std::atomic<int> sent{0}, failed{0}, downloadsIntact{0}, downloadsBroken{0};
  auto notice = [](int client, int i) {
    const std::string id = std::to_string(10 + (client * 131 + i) % 1000);
    switch (i % 4) {
      case 0: return "/service/rate.php?rating=" + std::to_string(1 + i % 5) + "&id=" + id;
      case 1: return "/service/flag.php?flag=ok&id=" + id;
      case 2: return "/service/bad.php?channel_id=" + id;
      default:
        return "/service/new2.php?&group=1&name=Scale%20" + std::to_string(client) + "-" + std::to_string(i) +
               "&url=http://s.example/x?n=" + id + "&bitrate=64&type=1&homepage=&country=1&genre=1&comment=";
    }
  };
  std::vector<std::thread> threads;
  for (int client = 0; client < kClients; ++client) {
    threads.emplace_back([&, client] {
      httplib::Client c("127.0.0.1", front.httpPort());
      c.set_url_encode(false);
      c.set_keep_alive(true);
      c.set_read_timeout(10, 0);
      for (int i = 0; i < kPerClient; ++i) {
        const std::string requestId = "scale-" + std::to_string(client) + "-" + std::to_string(i);
        // A client that gets no answer sends the same request again with the same id.
        bool ok = false;
        for (int attempt = 0; attempt < 5 && !ok; ++attempt) {
          auto r = c.Get(notice(client, i), {{"X-Request-Id", requestId}});
          ok = r && r->status == 200;
          if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ++sent;
        if (!ok) {
          ++failed;
          continue;
        }
        std::lock_guard lock(mutex);
        acknowledged.insert(requestId);
      }
    });
  }
  // A client that sends no request id: the front makes one for each notice, which the
  // instances must take, and which keeps a notice nginx retries from being stored twice.
  std::atomic<int> frontIdsAcknowledged{0};
  threads.emplace_back([&] {
    httplib::Client c("127.0.0.1", front.httpPort());
    c.set_url_encode(false);
    c.set_keep_alive(true);
    c.set_read_timeout(10, 0);
    for (int i = 0; i < kPerClient; ++i) {
      auto r = c.Get(notice(kClients, i));
      if (r && r->status == 200) ++frontIdsAcknowledged;
    }
  });
  threads.emplace_back([&] {
    httplib::Client c("127.0.0.1", front.httpPort());
    c.set_keep_alive(true);
    c.set_read_timeout(10, 0);
    for (int i = 0; i < kDownloads; ++i) {
      auto r = c.Get("/service/get.php?key=scale", {{"Range", "bytes=10-20"}});
      if (r && r->status == 200 && r->body == expected)
        ++downloadsIntact;
      else
        ++downloadsBroken;
    }
  });
  // Halfway through, one instance dies without a word.
  while (sent < kClients * kPerClient / 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  instances[1].process().kill();
  for (std::thread& t : threads) t.join();

  EXPECT_EQ(failed, 0);
  EXPECT_EQ(downloadsIntact, kDownloads);
  QFile socketLog(QString::fromStdString(dir + "/instance2/service.log"));
  ASSERT_TRUE(socketLog.open(QIODevice::ReadOnly));
  EXPECT_TRUE(socketLog.readAll().contains(" GET /service/rate.php 200")) << "nothing reached the socket";
  EXPECT_EQ(downloadsBroken, 0);
  std::string error;
  const auto store = NoticeStore::Open(postgres.location(), NoticeStore::Mode::kReadOnly, &error);
  ASSERT_TRUE(store) << error;
  const auto counts = store->requestIdCounts(&error);
  ASSERT_TRUE(counts) << error;
  for (const std::string& id : acknowledged) {
    const auto it = counts->find(id);
    EXPECT_TRUE(it != counts->end() && it->second == 1) << id << " stored " << (it == counts->end() ? 0 : it->second);
  }
  int64_t stored = 0;
  for (const auto& [id, n] : *counts) {
    EXPECT_EQ(n, 1) << id;
    stored += n;
  }
  const auto rows = store->rowCounts(&error);
  ASSERT_TRUE(rows) << error;
  EXPECT_EQ((*rows)[0] + (*rows)[1] + (*rows)[2] + (*rows)[3], stored);
  EXPECT_EQ(acknowledged.size(), size_t(kClients * kPerClient));
  // The front's ids: every notice answered (nginx retries one whose instance died), each
  // stored once; one nginx gave up on may still have been stored.
  EXPECT_EQ(frontIdsAcknowledged, kPerClient);
  EXPECT_GE(stored - int64_t(acknowledged.size()), int64_t(frontIdsAcknowledged));
  EXPECT_LE(stored - int64_t(acknowledged.size()), int64_t(kPerClient));
}

}  // namespace
