// How much memory the system reports as available to a new allocation right now.
// Rule: 0 means "not known", never "nothing left"; callers then skip their check.
#pragma once

#include <QtGlobal>

quint64 availableMemoryBytes();
