#include "platform/random.h"

namespace platform {

// PCG32 (XSH RR), as published by M. O'Neill: 64-bit state, 32-bit output.
void Random::reseed(std::uint64_t seed, std::uint64_t stream) {
    state_ = 0;
    inc_ = (stream << 1u) | 1u;
    next_u32();
    state_ += seed;
    next_u32();
}

std::uint32_t Random::next_u32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Reject the low values that would make some results one draw likelier.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = next_u32();
    while (r < threshold) r = next_u32();
    return static_cast<int>(static_cast<std::int64_t>(min) + (r % span));
}

float Random::value() {
    // 24 random bits onto [0, 1] with both ends reachable; exact in float.
    return static_cast<float>(next_u32() >> 8) / 16777215.0f;
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

namespace random {
Random& source() {
    static Random r;
    return r;
}
void seed(std::uint64_t s) {
    source().reseed(s);
}
}  // namespace random

}  // namespace platform
