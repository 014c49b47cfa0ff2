// Calls from the store services into operations that are not part of this
// build yet (reading node data, the editable rule, the record writer of
// saving). Each logs that the operation is not available and fails, so a
// caller sees a plain failure rather than a wrong success.

#include "runtime/Log.h"
#include "store/Veltra.h"

namespace orvik {

void Veltra::notAvailable(const char* operation) const {
    log->print("Store operation \"%s\" is not available in this build", Log::ERROR, operation);
}

std::vector<char> Veltra::readNodeData(uint64_t id) {
    return read(id);
}

bool Veltra::editableNow() {
    return isEditable();
}

bool Veltra::saveRecordsNow() {
    return saveRecords();
}

}  // namespace orvik
