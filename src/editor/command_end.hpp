#pragma once

namespace maskedit {

// How a menu command hands control back: to the end of the menu pass (which closes the panel on
// a left click or when the command set CloseMenu), or straight to the top of the main loop after
// it has redrawn the screen itself.
enum class CommandEnd { kEndPass, kRestartMainLoop };

}  // namespace maskedit
