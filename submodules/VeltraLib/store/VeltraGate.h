#pragma once

// The scope guard of the store's read gate, shared by the source reader,
// storing and the part workers.

#include <cstdint>

#include "store/Veltra.h"

namespace orvik {

// Holds one kind of the store's read gate for a scope.
class GateHold {
public:
    GateHold(Veltra::Gate& gate, uint8_t kind) : gate_(gate), kind_(kind) { gate_.lock(kind_); }
    ~GateHold() { gate_.unlock(kind_); }
    GateHold(const GateHold&) = delete;
    GateHold& operator=(const GateHold&) = delete;

private:
    Veltra::Gate& gate_;
    uint8_t kind_;
};

}  // namespace orvik
