/*
 * Decides whether a key may make one more request, from a token bucket that refills with the time
 * passed since its last use, so no timer is needed. Keys are spread over shards with a mutex each,
 * so that threads seldom wait for one another.
 */
#include "server/rate_limit.h"

#include <algorithm>
#include <functional>

namespace bserver {

bool RateLimiter::allow(const std::string& key) {
    if (rate_ <= 0 || key.empty()) return true;
    Shard& shard = shards_[std::hash<std::string>{}(key) % kShards];
    auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(shard.mutex);
    if (shard.buckets.size() > 200000) {
        // Forget the keys that are idle long enough to be full again.
        std::erase_if(shard.buckets, [&](const auto& entry) {
            double idle = std::chrono::duration<double>(now - entry.second.last).count();
            return entry.second.tokens + idle * rate_ >= burst_;
        });
    }
    auto [it, fresh] = shard.buckets.try_emplace(key, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        double elapsed = std::chrono::duration<double>(now - b.last).count();
        // With rate 30 and burst 150, an empty bucket holds 60 tokens after 2 seconds and stays at
        // 150 from 5 seconds on.
        b.tokens = std::min(burst_, b.tokens + elapsed * rate_);
        b.last = now;
    }
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
}

}  // namespace bserver
