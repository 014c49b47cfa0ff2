#pragma once

// Whether a file's chunk nodes describe its data exactly: ordered by offset
// they start at 0, each begins where the one before ended, every chunk
// carries the file's size, and together they end at that size. Node records
// are outside input; a file whose chunks leave a gap, overlap, or claim a
// size their data does not fill is damaged, never extracted as zeros or
// shifted bytes.

#include <cstdint>

#include "store/Veltra.h"

namespace orvik::extraction {

// `access` held. A node that is not a file, and a hard link, count as covered.
bool chunksCoverLocked(const Veltra& store, uint64_t id);

}  // namespace orvik::extraction
