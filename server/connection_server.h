#pragma once

// cpp-httplib's server with our own connection loop. The program sends the text fields of a
// submission unescaped, so a stream address such as "http://host/live?id=4" puts a second "?"
// into the request line, which the library refuses before any handler sees it. This loop
// reads each request line first and escapes every "?" after the first one as %3F; the query
// parser of the notices decodes it back. Everything else is left to the library.

#include <httplib.h>

#include <string>

class ConnectionServer : public httplib::Server {
 public:
  // The peer address of the connection being served on this thread, known even for a
  // request the library refuses before it fills in Request::remote_addr.
  static const std::string& CurrentPeer();

  // The library listens with a backlog of 5, so a burst of clients overflows the queue of
  // connections waiting to be accepted and some stall for many seconds in TCP retransmission.
  // Call after binding; Linux takes a new backlog on a listening socket.
  bool widenBacklog(int backlog);

 private:
  bool process_and_close_socket(socket_t sock) override;
};

// The request line at the front of bytes (up to its LF), with every "?" after the first one
// in the target replaced by %3F. Bytes after the line are returned unchanged.
std::string MendRequestLine(std::string_view bytes);
