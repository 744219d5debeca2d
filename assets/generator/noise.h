/*
 * Hashes lattice points and a seed into repeatable values, which value_noise blends across a
 * cell's four corners and fbm layers at rising frequency.
 */
#pragma once
// Deterministic value noise: the same seed gives the same texture on every
// machine, with no state and no clock.
#include <cmath>
#include <cstdint>

namespace gen {

inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Uniform in [0, 1).
inline float hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // Only 24 bits are kept because a float holds them exactly: the largest result is
    // 16777215/16777216, never rounded up to 1.
    return static_cast<float>(hash3(x, y, seed) >> 8) / 16777216.0f;
}

inline float value_noise(float x, float y, std::uint32_t seed) {
    // Floor, unlike a plain cast, also rounds down below zero: x = -0.25 falls in cell -1 with tx
    // 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    float c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of octaves, roughly in [0, 1).
inline float fbm(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value_noise(x, y, seed + 101u * i);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the range of a single octave;
    // octaves must be at least 1.
    return sum / norm;
}

}  // namespace gen
