#pragma once

// Counts the heap allocations this thread makes between start() and stop(),
// leaving out those of the recording stand-in, and keeps their sizes so that
// a test can tell what was made. Allocating nothing itself, it may be asked
// from inside malloc.

#include <cstddef>

namespace allocations {

constexpr int kSizesKept = 64;  // sizes beyond these are counted but not kept

void start();  // clears the count and starts counting
void stop();
int count();
std::size_t size(int i);  // of the i-th allocation counted, i < kSizesKept

}  // namespace allocations
