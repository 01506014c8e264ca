/*
 * Compares a stretch of two packed rows word by word, masking off the bits outside the stretch in
 * its end words.
 */
#include "platform/packed_marks.hpp"

namespace maskedit {

bool SameMarkBits(const uint64_t* a, const uint64_t* b, int x1, int x2) {
  const int first = x1 / kMarkWordBits;
  const int last = x2 / kMarkWordBits;
  const uint64_t from_x1 = ~uint64_t{0} << (x1 % kMarkWordBits);
  const uint64_t to_x2 = ~uint64_t{0} >> (kMarkWordBits - 1 - x2 % kMarkWordBits);
  // Within one word, as for 5..9, both masks must apply together.
  if (first == last) return ((a[first] ^ b[first]) & from_x1 & to_x2) == 0;
  uint64_t differ = (a[first] ^ b[first]) & from_x1;
  for (int w = first + 1; w < last; ++w) differ |= a[w] ^ b[w];
  differ |= (a[last] ^ b[last]) & to_x2;
  return differ == 0;
}

}  // namespace maskedit
