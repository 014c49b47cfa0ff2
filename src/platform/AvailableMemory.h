// How much memory the system reports as available to a new allocation right now,
// and whether a cost fits in it: the one check every preview makes before it
// allocates what a file's header promises. Rule: 0 means "not known", never
// "nothing left"; a cost then fits, and the allocation itself decides.
#pragma once

#include <QtGlobal>

#include <functional>

quint64 availableMemoryBytes();
bool fitsInAvailableMemory(quint64 cost);
// What availableMemoryBytes answers instead of the system; tests set it, null
// restores the system's figure.
void setAvailableMemoryProbe(std::function<quint64()> probe);
