#pragma once

#include <cstdlib>

namespace fuzz {

// A broken invariant is a crash, which libFuzzer reports with the input that caused it.
inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
