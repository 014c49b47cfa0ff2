#include "runtime/platform/Console.h"

namespace orvik::platform {

// A POSIX terminal takes UTF-8 as it is; there is no font or code page to set.
void prepareUtf8Console() {}

}  // namespace orvik::platform
