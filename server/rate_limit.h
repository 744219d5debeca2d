#pragma once
// Token buckets per key (a client address, a player id): `rate` requests a
// second on average, bursts of `burst`. A rate of 0 turns the limit off.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace bserver {

class RateLimiter {
  public:
    RateLimiter(double rate, double burst) : rate_(rate), burst_(burst) {}
    bool allow(const std::string& key);

  private:
    struct Bucket {
        double tokens;
        std::chrono::steady_clock::time_point last;
    };
    static constexpr size_t kShards = 16;
    struct Shard {
        std::mutex mutex;
        std::unordered_map<std::string, Bucket> buckets;
    };
    double rate_, burst_;
    Shard shards_[kShards];
};

}  // namespace bserver
