/*
 * Draws bounded integers from one file-local engine, which starts from a fixed seed and so repeats
 * its sequence until randomize() or the test setter reseeds it.
 */
#include "Random.h"

#include <QDateTime>

#include <random>

namespace velmora {

namespace {

std::mt19937 g_random{5489u};

} // namespace

void randomize()
{
    std::random_device device;
    const auto clock = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    std::seed_seq seed{static_cast<std::uint32_t>(clock), static_cast<std::uint32_t>(clock >> 32), device()};
    g_random.seed(seed);
}

int randomInt(int bound)
{
    // An empty range would break the distribution's precondition; 0 comes back and the engine does
    // not advance.
    if (bound <= 0)
        return 0;
    std::uniform_int_distribution<int> distribution(0, bound - 1);
    return distribution(g_random);
}

void setRandomSeedForTests(std::uint32_t seed)
{
    g_random.seed(seed);
}

} // namespace velmora
