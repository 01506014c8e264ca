#pragma once

namespace maskedit::tool {

// SIGINT, SIGTERM and SIGPIPE remove the temporaries of the outputs still being written and then
// end the tool as the signal would have (a signal ignored when the tool starts stays ignored, as
// for a job started in the background). SIGXFSZ is ignored, so that a write past a file-size
// limit fails with its reason and is reported like a full disk.
void InstallSignalCleanup();

}  // namespace maskedit::tool
