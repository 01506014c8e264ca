#pragma once

#include <cstdint>

namespace maskedit {

// The one way the program reaches the outside world. A host is built over the program's devices
// (screen, mouse driver, key queue) and feeds or shows them; the program itself never knows what
// a window, a real clock or a sound card is.
class Host {
 public:
  virtual ~Host() = default;

  // Whether a pointing device can be driven at all; start-up ends the program without one.
  virtual bool MouseInstalled() = 0;
  // Shows the 640 by 480 screen; false when there is no usable display.
  virtual bool OpenGraphics() = 0;
  // Stops showing the screen; the program then writes only console lines.
  virtual void CloseGraphics() = 0;
  // Takes waiting input into the mouse driver and the key queue and shows the latest drawing when
  // it is due. Every busy loop of the program passes through here, so a poll is also where time
  // moves on. The replay host ends the program here, by throwing ProgramExit, when its script is
  // done.
  virtual void Poll() = 0;
  // Lets delay_ms milliseconds pass; input is still taken and the screen still shown meanwhile.
  // A close request that comes during the wait ends it at once: the program is about to end.
  virtual void Delay(uint32_t delay_ms) = 0;
  // Starts a tone of the given frequency, or stops it.
  virtual void Sound(uint16_t frequency_hz) = 0;
  virtual void NoSound() = 0;
  // Milliseconds since the host started, on the clock its polls and delays move: the replay's
  // virtual one, the window's real one. What the program times beyond its delays reads this.
  virtual uint64_t ElapsedMs() const = 0;
  // Whether the user has asked to close the window (its close button, a terminating signal, the
  // window destroyed by another program). The layer that polls reads it after every poll and
  // leaves for the shut-down, as on a quit event; the host never ends the program itself.
  virtual bool CloseRequested() const = 0;
  // The user asked for the next look of the reference picture (dimmed, full, hidden). The picture
  // is the host's alone: it shows it under the screen's marked pixels, so the screen itself
  // never changes; a host without a picture does nothing.
  virtual void CycleReference() = 0;
};

}  // namespace maskedit
