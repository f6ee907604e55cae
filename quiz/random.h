#pragma once

#include <cstdint>
#include <random>

namespace quiz {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void Reseed() = 0;

    // Uniform in [0, 1).
    virtual float Next() = 0;
};

// One of 0 to bound - 1, each equally likely.
int Draw(RandomSource& random, int bound);

std::uint64_t ReadSystemClock();

// Reseeding stirs the clock into the running state instead of replacing it, so the numbers do not repeat when the clock
// has not moved.
class ClockRandom final : public RandomSource {
public:
    using Clock = std::uint64_t (*)();

    explicit ClockRandom(Clock clock = ReadSystemClock) : clock_(clock) {}

    void Reseed() override;
    float Next() override;

private:
    // Knuth's 64-bit generator: unlike the Mersenne Twister it costs next to nothing to seed.
    using Engine = std::linear_congruential_engine<std::uint64_t, 6364136223846793005U, 1442695040888963407U, 0U>;

    Clock clock_;
    Engine engine_;
};

}  // namespace quiz
