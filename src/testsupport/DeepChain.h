#pragma once

// A crafted container of a chain of folders `depth` deep: folder i inside
// folder i - 1, every one named "dir", and "leaf.txt" in the deepest one.
// Rule: written as node records, the way packing writes them, since a store
// would take far longer to pack a chain as deep as an open accepts.

#include <QString>

namespace fixtures {

struct DeepChain {
    QString path;       // the ".sbx" file; empty when it could not be written
    quint64 leaf = 0;   // the id of "leaf.txt"; folders are 1 .. depth
    QByteArray text;    // what "leaf.txt" holds
};

DeepChain makeDeepChain(const QString& dir, quint64 depth);

}  // namespace fixtures
