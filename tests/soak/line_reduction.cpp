/*
 * Cuts one chunk at a time out of the lines and keeps each cut after which still_fails holds; the
 * full input itself is never tried.
 */
#include "soak/line_reduction.hpp"

#include <algorithm>

namespace maskedit::test {

std::vector<std::string> ReduceLines(
    std::vector<std::string> lines,
    const std::function<bool(const std::vector<std::string>&)>& still_fails, int max_trials) {
  int trials = 0;
  size_t chunk = std::max<size_t>(lines.size() / 2, 1);
  for (;;) {
    bool removed_any = false;
    for (size_t start = 0; start < lines.size() && trials < max_trials;) {
      std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(start));
      const size_t end = std::min(lines.size(), start + chunk);
      candidate.insert(candidate.end(), lines.begin() + static_cast<long>(end), lines.end());
      ++trials;
      if (still_fails(candidate)) {
        lines = std::move(candidate);
        // start stays put, because the lines after the cut have moved down to it.
        removed_any = true;
      } else {
        start += chunk;
      }
    }
    if (trials >= max_trials) break;
    // Single lines get further passes until one removes nothing.
    if (chunk == 1 && !removed_any) break;
    if (chunk > 1) chunk /= 2;
  }
  return lines;
}

}  // namespace maskedit::test
