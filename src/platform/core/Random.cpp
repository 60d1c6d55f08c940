/*
 * Serves scripted draws first, which leave the seeded state untouched, then generated ones.
 */
#include "platform/core/Random.h"

namespace platform {

double Random::next()
{
    if (!_scripted.empty()) {
        const double draw = _scripted.front();
        _scripted.pop_front();
        return draw;
    }
    // The top 53 bits fill a double exactly, so the result stays below 1.
    return static_cast<double>(bits() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::bits()
{
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace platform
