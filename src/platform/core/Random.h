#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace platform {

/// A seeded uniform source (SplitMix64) that gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// A draw in [0, 1).
    double next();
    /// int(draw × count): a position in a list of `count` entries.
    std::size_t index(std::size_t count) { return static_cast<std::size_t>(next() * static_cast<double>(count)); }
    bool chance(double probability) { return next() < probability; }
    /// 64 random bits, to seed another source.
    std::uint64_t bits();

    /// Dictates the next draws, for tests of worked examples.
    void script(std::initializer_list<double> draws) { _scripted.assign(draws); }

private:
    std::uint64_t _state;
    std::deque<double> _scripted;
};

} // namespace platform
