#pragma once

#include <functional>
#include <string>
#include <vector>

namespace maskedit::test {

// Delta reduction over lines: drops chunks of lines, from halves down to single lines, as long as
// still_fails holds for what is left, and stops after max_trials tries. Gives a script that fails
// the same way and is as short as that search found.
std::vector<std::string> ReduceLines(
    std::vector<std::string> lines,
    const std::function<bool(const std::vector<std::string>&)>& still_fails, int max_trials);

}  // namespace maskedit::test
