/*
 * Draws from std::rand, whose single state is shared process-wide.
 */
#include "engine/Random.h"

#include <cstdlib>

namespace engine {

void Random::seed(unsigned value) { std::srand(value); }

int Random::next() { return std::rand(); }

int Random::max() { return RAND_MAX; }

// For example, range(6) gives 0 to 5.
int Random::range(int n) { return n <= 0 ? 0 : std::rand() % n; }

} // namespace engine
