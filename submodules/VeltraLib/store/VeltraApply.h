#pragma once

// The two halves of `Veltra::apply` (store/VeltraApply*.cpp). Each is called
// by apply after its common checks, without `access` held; `stored` tells
// whether the change touched data the container holds (so a save asked for
// with it has something to commit).

#include <cstdint>

#include "store/Veltra.h"

namespace orvik::applying {

// The common checks of apply, made again for each child a removal applies:
// the container writable and the tree not empty; clears the abort flag and
// starts the progress over. False when the change may not be made.
bool prepared(Veltra& store);

bool add(Veltra& store, uint64_t id, bool recursive, bool& stored);
bool remove(Veltra& store, uint64_t id, bool recursive, bool& stored);

// Takes one node out of the tree and out of every map that names it; a
// directory takes its whole subtree with it. False when no directory lists
// the node. Caller holds `access` exclusively.
bool detachLocked(Veltra& store, uint64_t id);

}  // namespace orvik::applying
