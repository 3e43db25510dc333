#pragma once

// Requests per client address: a token bucket each, so one client cannot crowd out the rest.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // perSecond tokens flow back into each address's bucket, up to burst.
  RateLimiter(double perSecond, double burst);

  // Takes one token from the address's bucket; false when it is empty.
  bool allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point last;
  };
  void forgetIdle(Clock::time_point now);

  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_;
};
