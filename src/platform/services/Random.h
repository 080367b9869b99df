#pragma once

// One pseudo-random generator for the process, seeded once from the clock.
// Qt Core only.

#include <cstdint>

namespace velmora {

void randomize();
int randomInt(int bound); // 0 .. bound-1
void setRandomSeedForTests(std::uint32_t seed);

} // namespace velmora
