#include "rate_limiter.h"

#include <algorithm>

namespace {
// Above this many tracked addresses, buckets that have refilled completely are dropped.
constexpr size_t kSweepAbove = 4096;
}  // namespace

RateLimiter::RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(std::max(1.0, burst)) {}

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kSweepAbove) forgetIdle(now);
  auto [it, inserted] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!inserted) {
    const double elapsed = std::chrono::duration<double>(now - b.last).count();
    b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * perSecond_);
    b.last = now;
  }
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

void RateLimiter::forgetIdle(Clock::time_point now) {
  // A full bucket is the same as no bucket, so forgetting it changes nothing for that client.
  if (now - lastSweep_ < std::chrono::seconds(1)) return;
  lastSweep_ = now;
  std::erase_if(buckets_, [&](const auto& entry) {
    const double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
    return entry.second.tokens + elapsed * perSecond_ >= burst_;
  });
}
