#pragma once

#include <cstddef>

namespace benchsupport {

// Heap allocations made through operator new on the calling thread so far.
// The bench binary replaces the global operator new to count them.
std::size_t allocationsOnThisThread();

}  // namespace benchsupport
