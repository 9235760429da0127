#include "platform/random.h"

namespace vantle {
namespace {

std::uint64_t state = 0;

/// A counter put through a strong mixer: tiny, fast, and good for any seed.
std::uint64_t next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

} // namespace

void seed_random(std::uint64_t seed) {
    state = seed;
    state = next();
}

int random_int(int low, int high) {
    if (high < low) std::swap(low, high);
    const auto cases = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((next() >> 32) * cases >> 32));
}

double random_real(double low, double high) {
    return low + (high - low) * (static_cast<double>(next() >> 24) * 0x1p-40);
}

} // namespace vantle
