#include "platform/packed_marks.hpp"

namespace maskedit {

bool SameMarkBits(const uint64_t* a, const uint64_t* b, int x1, int x2) {
  const int first = x1 / kMarkWordBits;
  const int last = x2 / kMarkWordBits;
  for (int w = first; w <= last; ++w) {
    uint64_t within = ~uint64_t{0};
    if (w == first) within &= ~uint64_t{0} << (x1 % kMarkWordBits);
    if (w == last) within &= ~uint64_t{0} >> (kMarkWordBits - 1 - x2 % kMarkWordBits);
    if (((a[w] ^ b[w]) & within) != 0) return false;
  }
  return true;
}

}  // namespace maskedit
