#pragma once

// The hard link that would take over a removed file's data (shared by the
// hand-over and by the removal that asks for it).

#include <cstdint>

#include "store/Veltra.h"

namespace orvik {

// The first hard link (ascending id) of `origin` whose node exists and which
// lies in no directory whose removal is in progress; 0 for none. Takes
// `access` shared.
uint64_t promoteHolder(Veltra& store, uint64_t origin);

}  // namespace orvik
