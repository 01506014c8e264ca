#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace maskedit {

// Keystrokes waiting to be read, as byte codes: an extended key is a 0 followed by its scan code.
class KeyQueue {
 public:
  void Push(uint8_t code) { codes_.push_back(code); }
  bool Empty() const { return codes_.empty(); }
  size_t Size() const { return codes_.size(); }
  // The code at index, 0 the oldest; index must be below Size().
  uint8_t Peek(size_t index) const { return codes_[index]; }
  void Clear() { codes_.clear(); }
  // The oldest code; the queue must not be empty.
  uint8_t Pop() {
    const uint8_t code = codes_.front();
    codes_.pop_front();
    return code;
  }

 private:
  std::deque<uint8_t> codes_;
};

}  // namespace maskedit
