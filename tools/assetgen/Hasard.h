// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// Everything the generator draws at random comes from here, seeded by a fixed
// number per picture or sound, so that every run writes the same bytes. The
// standard distributions are avoided on purpose: their output is allowed to
// differ between library versions.
namespace Hasard {

// SplitMix64: tiny, fast and exactly specified.
class Generateur {
public:
    explicit Generateur(std::uint64_t graine) : m_etat(graine) {}

    std::uint64_t suivant()
    {
        std::uint64_t z = (m_etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniforme() { return double(suivant() >> 11) * (1.0 / 9007199254740992.0); }
    double entre(double a, double b) { return a + (b - a) * uniforme(); }
    // Uniform integer in [a, b].
    int entier(int a, int b) { return a + int(suivant() % std::uint64_t(b - a + 1)); }
    // Roughly normal (sum of four uniforms), mean 0, deviation 1.
    double gauss() { return (uniforme() + uniforme() + uniforme() + uniforme() - 2.0) * 1.7320508; }

private:
    std::uint64_t m_etat;
};

// Hash of integer lattice coordinates, for noise that needs no table.
inline std::uint32_t hacher(std::int32_t x, std::int32_t y, std::uint32_t graine)
{
    std::uint32_t h = graine * 0x27d4eb2du ^ std::uint32_t(x) * 0x85ebca6bu ^ std::uint32_t(y) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Sixteen unit gradients, written out so that the noise needs no cos or sin
// (faster, and free of the last-bit differences between maths libraries).
constexpr double kGradients[16][2] = {
    {1.0, 0.0},           {0.92387953, 0.38268343},   {0.70710678, 0.70710678},   {0.38268343, 0.92387953},
    {0.0, 1.0},           {-0.38268343, 0.92387953},  {-0.70710678, 0.70710678},  {-0.92387953, 0.38268343},
    {-1.0, 0.0},          {-0.92387953, -0.38268343}, {-0.70710678, -0.70710678}, {-0.38268343, -0.92387953},
    {0.0, -1.0},          {0.38268343, -0.92387953},  {0.70710678, -0.70710678},  {0.92387953, -0.38268343},
};

// Gradient noise in [-1, 1] (roughly), smooth, period-free.
inline double bruit(double x, double y, std::uint32_t graine)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int32_t(fx);
    const auto iy = std::int32_t(fy);
    const double rx = x - fx;
    const double ry = y - fy;
    auto grad = [graine](std::int32_t cx, std::int32_t cy, double dx, double dy) {
        const double* g = kGradients[hacher(cx, cy, graine) & 15u];
        return g[0] * dx + g[1] * dy;
    };
    auto lisse = [](double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); };
    const double n00 = grad(ix, iy, rx, ry);
    const double n10 = grad(ix + 1, iy, rx - 1.0, ry);
    const double n01 = grad(ix, iy + 1, rx, ry - 1.0);
    const double n11 = grad(ix + 1, iy + 1, rx - 1.0, ry - 1.0);
    const double u = lisse(rx);
    const double v = lisse(ry);
    const double a = n00 + u * (n10 - n00);
    const double b = n01 + u * (n11 - n01);
    return 1.4142 * (a + v * (b - a));
}

// Fractal sum of octaves of bruit(); about [-1, 1].
inline double fbm(double x, double y, int octaves, std::uint32_t graine, double persistance = 0.5)
{
    double somme = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int o = 0; o < octaves; ++o) {
        somme += amplitude * bruit(x, y, graine + std::uint32_t(o) * 1013u);
        total += amplitude;
        amplitude *= persistance;
        x *= 2.03;
        y *= 2.03;
    }
    return somme / total;
}

}
