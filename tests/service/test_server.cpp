#include "test_server.h"

#include <QTcpServer>
#include <QtEndian>
#include <chrono>
#include <stdexcept>

TestServer::TestServer() {
  // Returning Unhandled lets routing go on to the handlers registered on http(), so the record is
  // made even for paths no handler serves.
  server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(mutex_);
    seen_.push_back(
        {request.path, request.target, request.get_header_value("User-Agent"), request.params, request.remote_port});
    return httplib::Server::HandlerResponse::Unhandled;
  });
}

TestServer::~TestServer() { stop(); }

void TestServer::start() {
  // Binding before listening fixes the port, so address() is valid as soon as start() returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() only reaches a server whose accept loop has begun.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TestServer::stop() {
  // Nothing to stop when start() never ran or stop() already joined, so the destructor may call
  // this again.
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

QString TestServer::address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

std::vector<TestServer::Seen> TestServer::seen() const {
  std::lock_guard lock(mutex_);
  // A copy, so callers iterate without the lock while the server thread appends.
  return seen_;
}

int closedPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cannot find a free port");
  const int port = probe.serverPort();
  probe.close();
  return port;
}

QByteArray framedReply(uint16_t code, const QByteArray& payload, std::optional<int32_t> total) {
  QByteArray reply(6, '\0');
  qToLittleEndian<uint16_t>(code, reply.data());
  qToLittleEndian<int32_t>(total.value_or(static_cast<int32_t>(6 + payload.size())), reply.data() + 2);
  return reply + payload;
}
