// Writes the deep chain fixture: node records into the container's map and
// the leaf's bytes as its one data record.

#include "testsupport/DeepChain.h"

#include <string>

#include "format/Pyxa.h"
#include "runtime/Framework.h"
#include "runtime/Log.h"
#include "store/EXIF.h"
#include "store/Veltra.h"

namespace fixtures {

// Writes a container holding one nested line of folders with a file at the bottom, without going
// through a store's packing. Each node gets an index, head and name record in the map, the file's
// bytes go in under its id, and the dumped map is set as metadata before saving. For depth 2 the
// folders are 1 and 2 and the leaf is 3, with parents 0, 1 and 2. On failure path stays empty and
// leaf 0, though text is already set.
DeepChain makeDeepChain(const QString& dir, quint64 depth) {
    using orvik::Veltra;
    using ull = unsigned long long;
    orvik::Framework fw;
    orvik::Log log(&fw, "");
    orvik::EXIF map(&fw, &log);
    auto record = [&](uint64_t index, uint64_t parent, const Veltra::Node& node) {
        // The index counts from 0 while ids count from 1. The casts make the arguments match %llu
        // on platforms where uint64_t is a different type.
        map.setIndex(fw.format("index_%llu", ull(index)), {node.id, parent});
        map.setHead(fw.format("head_%llu_%llu", ull(parent), ull(node.id)), Veltra::encodeHead(node));
        map.setText(fw.format("name_%llu_%llu", ull(parent), ull(node.id)), node.name);
        if (!node.extension.empty())
            map.setText(fw.format("extension_%llu_%llu", ull(parent), ull(node.id)), node.extension);
    };
    for (uint64_t id = 1; id <= depth; ++id) {
        Veltra::Node folder;
        folder.id = id;
        folder.kind = Veltra::NODE_DIRECTORY;
        folder.place = Veltra::IN_CONTAINER;
        folder.name = "dir";
        record(id - 1, id - 1, folder);
    }
    DeepChain chain;
    chain.text = QByteArrayLiteral("the bottom of the chain\n");
    Veltra::Node leaf;
    leaf.id = leaf.first = depth + 1;
    leaf.kind = Veltra::NODE_FILE;
    leaf.place = Veltra::IN_CONTAINER;
    leaf.name = "leaf";
    leaf.extension = "txt";
    leaf.size = leaf.length = uint64_t(chain.text.size());
    record(depth, depth, leaf);
    // The folders plus the leaf, which is also the highest id in use.
    map.setNumber("count", depth + 1);
    map.setNumber("idw", depth + 1);
    const std::string path = (dir + QStringLiteral("/chain.sbx")).toStdString();
    orvik::Pyxa file(&fw, &log);
    file.setFile(path);
    file.setUid(std::string(16, 'u'));
    file.setPart(0, 0);
    if (!file.create() || !file.add(leaf.id, chain.text.constData(), leaf.length)) return chain;
    file.setMeta(map.dump());
    if (!file.save()) return chain;
    chain.path = QString::fromStdString(path);
    chain.leaf = leaf.id;
    return chain;
}

}  // namespace fixtures
