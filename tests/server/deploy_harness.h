#pragma once

// Real parts of a deployment started in a temporary folder on loopback, for the scale-out
// test and the service benchmark: PostgreSQL (as a non-root user), tellvane-service
// instances, and nginx with the front configuration in deploy/. Every part is stopped when
// its object goes.

#include <sys/types.h>

#include <string>
#include <vector>

// A child process with standard output and error going to a file.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool start(const std::vector<std::string>& argv, const std::string& logPath);
  void signal(int sig);
  // Sends SIGKILL to it and to its process group (unless it ended) and reaps it.
  void kill();
  // Waits for it to end; its exit status, or -1 when a signal ended it.
  int waitForExit();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Runs argv (as `user` through runuser when that is not empty) and waits; output to logPath.
int runAndWait(const std::vector<std::string>& argv, const std::string& logPath, const std::string& user = {});

// A port that was free a moment ago on 127.0.0.1.
int freePort();

class TempPostgres {
 public:
  ~TempPostgres();
  // Creates a cluster in dir/pg and starts it listening only on a socket in dir/pgsock.
  // False with a reason when PostgreSQL 15 is not installed or cannot run here.
  bool start(const std::string& dir, std::string* whyNot);
  // The service's --store value.
  std::string location() const;

 private:
  std::string dir_, user_;
  bool running_ = false;
};

class ServiceInstance {
 public:
  // Starts the service program with args (plus --port 0 --address 127.0.0.1); waits for it
  // to listen. Log in logPath.
  bool start(const std::string& binary, const std::vector<std::string>& args, const std::string& logPath,
             std::string* error);
  int port() const { return port_; }
  ChildProcess& process() { return process_; }

 private:
  ChildProcess process_;
  int port_ = 0;
};

struct FrontSettings {
  std::string templatePath;                 // deploy/tellvane-front.conf
  std::string dir;                          // nginx's prefix
  std::vector<int> servicePorts;            // instances on 127.0.0.1
  std::vector<std::string> serviceSockets;  // instances' --front-socket paths
  std::string framedDir;
  std::string mediaDir;
  std::string guideFile;  // the guide nginx serves (need not exist)
  std::string noticeRate = "100000r/s";
  std::string downloadRate = "100000r/s";
  int connectionLimit = 10000;
};

class NginxFront {
 public:
  // Renders the template and starts nginx in the foreground as a child. False with a
  // reason when nginx is not installed or does not start.
  bool start(const FrontSettings& settings, std::string* whyNot);
  int httpPort() const { return httpPort_; }
  int tlsPort() const { return tlsPort_; }
  // nginx's master; its workers share its process group.
  pid_t pid() const { return process_.pid(); }

 private:
  ChildProcess process_;
  int httpPort_ = 0, tlsPort_ = 0;
};
