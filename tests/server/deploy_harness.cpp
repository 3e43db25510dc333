/*
 * Starts and stops the outside processes the server tests run against: a throwaway PostgreSQL 15
 * cluster reachable only through a Unix socket, the service binary on a port of its own choosing
 * that it reports in its log, and an nginx front built from a template. ChildProcess is the shared
 * piece: start forks and execs into a new process group with output appended to a log, and
 * waitForExit or kill reaps the child and clears the pid. runAndWait wraps it for one-shot tools,
 * optionally run as another user through runuser. The start methods return false with a reason in
 * their out-parameter when a tool is missing or a process does not come up.
 */
#include "deploy_harness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

const char* kPgBin = "/usr/lib/postgresql/15/bin";

bool isExecutable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Resumes the search after the inserted text, so a replacement that itself contains from is not
// expanded again. Replacing "{{A}}" with "x{{A}}" happens exactly once per original occurrence.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) text.replace(p, from.size(), to);
}

// Connects to 127.0.0.1:port until it answers or the time is up.
bool waitForPort(int port, std::chrono::milliseconds wait) {
  // A fresh socket for each attempt, closed at once. With 20 ms between tries, a 10 s wait makes
  // up to about 500 attempts.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    if (ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

ChildProcess::~ChildProcess() { kill(); }

bool ChildProcess::start(const std::vector<std::string>& argv, const std::string& logPath) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  // Child branch. After a failed execv it leaves with _exit and status 127, so none of the
  // parent's exit handlers or buffered output run twice.
  if (pid == 0) {
    // A group of its own, so that stopping it also stops what it started (nginx's workers
    // outlive a killed master otherwise).
    ::setpgid(0, 0);
    // O_APPEND lets repeated runs share a log. dup2 gives the copies on fds 1 and 2 no
    // close-on-exec flag, so they survive execv while the original fd closes.
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    // Pointers into the caller's strings, valid in the child's copy of memory until execv. execv
    // does no PATH search, so argv[0] must be a full path.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  // start returns true once the fork succeeds. A failed exec shows up later as exit code 127.
  pid_ = pid;
  return true;
}

// Signals only the leader, not its group, which leaves a graceful shutdown to the process itself.
void ChildProcess::signal(int sig) {
  if (pid_ > 0) ::kill(pid_, sig);
}

void ChildProcess::kill() {
  // The group kill reaches any workers. The second kill covers a child that has not yet run
  // setpgid, whose group does not exist yet.
  if (pid_ <= 0) return;
  ::kill(-pid_, SIGKILL);
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Cleared after reaping, so the destructor's kill does nothing after an explicit kill or
  // waitForExit.
  pid_ = -1;
}

int runAndWait(const std::vector<std::string>& argv, const std::string& logPath, const std::string& user) {
  std::vector<std::string> full;
  // "--" ends runuser's own options, so the tool's arguments pass through unread.
  if (!user.empty()) full = {"/usr/sbin/runuser", "-u", user, "--"};
  full.insert(full.end(), argv.begin(), argv.end());
  ChildProcess child;
  if (!child.start(full, logPath)) return -1;
  return child.waitForExit();
}

int ChildProcess::waitForExit() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  // A child ended by a signal gives -1, the same value as a failed fork in runAndWait.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binds port zero and returns the number the kernel chose. The socket is closed before returning,
// so the caller has to bind that port again.
int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

TempPostgres::~TempPostgres() {
  // Only a cluster that started is stopped. Immediate mode skips a clean shutdown, which a
  // throwaway cluster does not need.
  if (running_)
    runAndWait({std::string(kPgBin) + "/pg_ctl", "-D", dir_ + "/pg", "-m", "immediate", "-w", "stop"},
               dir_ + "/pg_stop.log", user_);
}

bool TempPostgres::start(const std::string& dir, std::string* whyNot) {
  dir_ = dir;
  if (!isExecutable(std::string(kPgBin) + "/initdb") || !isExecutable(std::string(kPgBin) + "/pg_ctl")) {
    *whyNot = "PostgreSQL 15 is not installed (apt-get install postgresql-15; scripts/deps installs it)";
    return false;
  }
  // pg_ctl refuses to run as root: the cluster belongs to the postgres user then.
  if (::geteuid() == 0) {
    const passwd* pw = ::getpwnam("postgres");
    if (!pw) {
      *whyNot = "running as root and there is no postgres user to run PostgreSQL as";
      return false;
    }
    user_ = "postgres";
    ::chmod(dir.c_str(), 0755);
    for (const char* sub : {"/pg", "/pgsock"}) {
      const std::string path = dir + sub;
      ::mkdir(path.c_str(), 0700);
      if (::chown(path.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
        *whyNot = "cannot hand " + path + " to the postgres user";
        return false;
      }
    }
  } else {
    ::mkdir((dir + "/pgsock").c_str(), 0700);
  }
  // Trust authentication and superuser tv match the connection string in location(). --no-sync
  // skips disk flushes the tests do not need.
  if (runAndWait({std::string(kPgBin) + "/initdb", "-D", dir + "/pg", "-A", "trust", "-U", "tv", "--no-sync"},
                 dir + "/initdb.log", user_) != 0) {
    *whyNot = "initdb failed: " + fileContents(dir + "/initdb.log");
    return false;
  }
  // An empty listen_addresses turns off TCP, leaving only the socket in pgsock. fsync off trades
  // durability for speed.
  const std::string options = "-c listen_addresses='' -k " + dir + "/pgsock -c fsync=off -c max_connections=200";
  if (runAndWait({std::string(kPgBin) + "/pg_ctl", "-D", dir + "/pg", "-o", options, "-l", dir + "/pg/server.log", "-w",
                  "start"},
                 dir + "/pg_ctl.log", user_) != 0) {
    *whyNot = "PostgreSQL did not start: " + fileContents(dir + "/pg_ctl.log");
    return false;
  }
  running_ = true;
  return true;
}

std::string TempPostgres::location() const {
  return "postgresql:host=" + dir_ + "/pgsock dbname=postgres user=tv connect_timeout=5";
}

bool ServiceInstance::start(const std::string& binary, const std::vector<std::string>& args, const std::string& logPath,
                            std::string* error) {
  // Port 0 leaves the choice to the service, which prints it in its log.
  std::vector<std::string> argv = {binary, "--address", "127.0.0.1", "--port", "0"};
  argv.insert(argv.end(), args.begin(), args.end());
  if (!process_.start(argv, logPath)) {
    *error = "cannot start " + binary;
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string log = fileContents(logPath);
    const size_t at = log.find("listening on http://127.0.0.1:");
    if (at != std::string::npos) {
      // 30 is the length of the marker searched for, so atoi starts at the first digit and stops
      // at the first non-digit.
      port_ = std::atoi(log.c_str() + at + 30);
      return port_ > 0;
    }
    int status = 0;
    // A child that exited ends the wait early, and its log becomes the error text.
    if (::waitpid(process_.pid(), &status, WNOHANG) == process_.pid()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  *error = "the service did not start: " + fileContents(logPath);
  return false;
}

bool NginxFront::start(const FrontSettings& s, std::string* whyNot) {
  if (!isExecutable("/usr/sbin/nginx")) {
    *whyNot = "nginx is not installed (apt-get install nginx-light; scripts/deps installs it)";
    return false;
  }
  std::string conf = fileContents(s.templatePath);
  if (conf.empty()) {
    *whyNot = "cannot read " + s.templatePath;
    return false;
  }
  // A self-signed certificate for the TLS listener.
  if (runAndWait({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                  "/CN=127.0.0.1", "-keyout", s.dir + "/front.key", "-out", s.dir + "/front.crt"},
                 s.dir + "/openssl.log") != 0) {
    *whyNot = "openssl could not make a test certificate";
    return false;
  }
  // The template's two listeners get separate ports.
  httpPort_ = freePort();
  tlsPort_ = freePort();
  std::string servers;
  for (int port : s.servicePorts)
    servers += "server 127.0.0.1:" + std::to_string(port) + " max_fails=1 fail_timeout=2s;\n    ";
  for (const std::string& path : s.serviceSockets)
    servers += "server unix:" + path + " max_fails=1 fail_timeout=2s;\n    ";
  replaceAll(conf, "{{PREFIX}}", s.dir);
  replaceAll(conf, "{{HTTP_LISTEN}}", "127.0.0.1:" + std::to_string(httpPort_));
  replaceAll(conf, "{{TLS_LISTEN}}", "127.0.0.1:" + std::to_string(tlsPort_));
  replaceAll(conf, "{{CERT}}", s.dir + "/front.crt");
  replaceAll(conf, "{{KEY}}", s.dir + "/front.key");
  replaceAll(conf, "{{SERVERS}}", servers);
  replaceAll(conf, "{{FRAMED_DIR}}", s.framedDir);
  replaceAll(conf, "{{MEDIA_DIR}}", s.mediaDir);
  replaceAll(conf, "{{GUIDE_FILE}}", s.guideFile.empty() ? s.dir + "/guide.xml.gz" : s.guideFile);
  replaceAll(conf, "{{NOTICE_RATE}}", s.noticeRate);
  replaceAll(conf, "{{DOWNLOAD_RATE}}", s.downloadRate);
  replaceAll(conf, "{{CONN_LIMIT}}", std::to_string(s.connectionLimit));
  // Run as root, nginx's workers become "nobody": they must be able to read the files.
  if (::geteuid() == 0) conf = "user root;\n" + conf;
  const std::string confPath = s.dir + "/nginx.conf";
  // The temporary stream is flushed and closed at the end of this statement, so nginx reads the
  // complete file.
  std::ofstream(confPath) << conf;
  // "daemon off" keeps nginx in the foreground as the forked child, so ChildProcess tracks and
  // kills it.
  if (!process_.start({"/usr/sbin/nginx", "-p", s.dir, "-c", confPath, "-g", "daemon off;"}, s.dir + "/nginx.out")) {
    *whyNot = "cannot start nginx";
    return false;
  }
  // Only the HTTP port is polled. The TLS listener comes from the same config and process.
  if (!waitForPort(httpPort_, std::chrono::seconds(10))) {
    *whyNot = "nginx did not start: " + fileContents(s.dir + "/nginx.out") + fileContents(s.dir + "/error.log");
    return false;
  }
  return true;
}
