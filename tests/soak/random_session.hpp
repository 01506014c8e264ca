#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maskedit::test {

// A replay script of seeded random work, one line an entry: moves anywhere (also off the screen),
// presses and releases of any button in any order, drags, the menu opened anywhere and its items
// chosen, dialogs answered by clicks on their buttons or anywhere and by keys, Edit New Mask fed
// extreme values, and now and then a key or a close that ends the editor. After every piece of
// work the script dumps the state to dump-N.txt in its directory. The same seed always gives the
// same script; the waits add up to at least length_ms.
std::vector<std::string> RandomSession(uint64_t seed, uint64_t length_ms);

}  // namespace maskedit::test
