#pragma once
// The process-wide pseudo-random generator (the C library's), so one seed makes a run reproducible.

namespace engine {

class Random {
public:
    static void seed(unsigned value); // reseeds the generator
    static int next();                // the next number in 0..max()
    static int max();                 // the largest number next() yields
    static int range(int n);          // a number in 0..n-1; 0 when n <= 0
};

} // namespace engine
