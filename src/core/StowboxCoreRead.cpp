// Whole-file and ranged reads for the previews. Rule: a read holds its own
// share of the store for the call, so a reset on the GUI thread cannot delete
// the store under the media reader's thread.

#include "core/StowboxCore.h"

bool StowboxCore::readFile(QByteArray& data, quint64 id, bool secret) const {
    data.clear();
    const std::shared_ptr<orvik::Veltra> held = store();
    if (!held || id == 0) return false;
    if (secret) {
        const std::string text = held->secret(id);
        data = QByteArray::fromStdString(text);
        return !text.empty();
    }
    const std::vector<char> bytes = held->read(id);
    if (!bytes.empty()) {
        data.append(bytes.data(), qsizetype(bytes.size()));
        return true;
    }
    const auto [parent, node] = held->node(id);
    return node && node->size == 0;
}

bool StowboxCore::readRange(QByteArray& data, quint64 id, quint64 offset, quint64 size) const {
    data.clear();
    std::vector<char> bytes;
    const bool result = readRange(bytes, id, offset, size);
    if (!bytes.empty()) data.append(bytes.data(), qsizetype(bytes.size()));
    return result;
}

bool StowboxCore::readRange(std::vector<char>& data, quint64 id, quint64 offset, quint64 size) const {
    data.clear();  // keeps its memory
    const std::shared_ptr<orvik::Veltra> held = store();
    if (!held || id == 0) return false;
    return held->read(id, offset, size, data);
}
