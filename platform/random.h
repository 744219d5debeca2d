#pragma once
// The one source of randomness of the game: a PCG32 generator of our own with
// our own range mapping, so a seed gives the same sequence with every compiler
// and standard library.
#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
    void reseed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL);

    std::uint32_t next_u32();
    // Uniform integer in [min, max); min when max <= min. Unbiased (rejection).
    int range(int min, int max);
    // Uniform float in [min, max], both ends reachable.
    float range(float min, float max);
    // Uniform in [0, 1].
    float value();

  private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 1;
};

// The process-wide source: everything random in the game draws from here.
namespace random {
Random& source();
void seed(std::uint64_t seed);
inline int range(int min, int max) {
    return source().range(min, max);
}
inline float range(float min, float max) {
    return source().range(min, max);
}
inline float value() {
    return source().value();
}
}  // namespace random

}  // namespace platform
