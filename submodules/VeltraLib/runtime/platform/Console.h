#pragma once

// Console set-up for UTF-8 output. A Windows console needs a Unicode font and
// the UTF-8 code pages; a POSIX terminal already speaks UTF-8, so this build
// does nothing. Failures are ignored: a process without a console is fine.

namespace orvik::platform {

void prepareUtf8Console();

}  // namespace orvik::platform
