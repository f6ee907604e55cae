#include "quiz/random.h"

#include <chrono>
#include <limits>

namespace quiz {

int Draw(RandomSource& random, int bound) {
    // In double precision the product is exact, so it cannot round up to the bound.
    return static_cast<int>(double{random.Next()} * bound);
}

std::uint64_t ReadSystemClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void ClockRandom::Reseed() {
    const std::uint64_t state = engine_();
    const std::uint64_t now = clock_();
    std::seed_seq seeds{state, state >> 32U, now, now >> 32U};  // takes the low 32 bits of each
    engine_.seed(seeds);
}

float ClockRandom::Next() {
    // Only as many bits as a float holds exactly: with more, the largest values would round up to 1.
    constexpr int kBits = std::numeric_limits<float>::digits;
    return static_cast<float>(engine_() >> (64 - kBits)) / (1 << kBits);
}

}  // namespace quiz
