// Extended attributes, file attributes and modification times of extracted
// nodes, restored after the data and the hard links are written.

#include "runtime/Log.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

void Veltra::restoreAttributes(const Node* node, bool applyAttributes) {
    if (!node || node->index != 0) return;
    using extraction::entry_t;
    entry_t expected;
    switch (node->kind) {
        case NODE_FILE: expected = entry_t::REGULAR; break;
        case NODE_DIRECTORY: expected = entry_t::DIRECTORY; break;
        case NODE_LINK: expected = entry_t::REGULAR; break;  // the link file
        default: return;
    }
    if (inSecrets(node->id)) return;
    const std::string relative = extraction::relativePath(*this, node);
    if (relative.empty() || !extraction::plainPath(*this, relative)) return;
    std::string target = workDir + relative;
    if (node->kind == NODE_LINK) target = linkPath(target);
    // Nothing is changed through a symbolic link, or on something else
    // than what was extracted.
    if (extraction::entryOf(target) != expected) return;
    if (node->kind == NODE_LINK && fs.type(target, true) != Filesystem::LINK) return;

    auto list = attrLists.find(node->id);
    if (list != attrLists.end()) {
        std::pair<uint32_t, uint32_t> identity;
        bool identityPresent = false;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<std::pair<std::string, uint64_t>> entries;
        if (readAttrs(list->second, identity, identityPresent, pairs, &entries)) {
            std::vector<Filesystem::xattr_t> values;
            for (const auto& [attribute, record] : entries) {
                std::string value;
                if (attrValue(record, value)) values.emplace_back(attribute, std::move(value));
                else ++attrsFailed;
            }
            // The file system layer puts every name into the "user." namespace.
            if (!values.empty()) attrsFailed += fs.setXattrs(target, values);
        }
    }
    if (applyAttributes && node->attributes != 0) fs.setAttributes(target, node->attributes, false);
    if (node->time != 0 && meta.has("mtime")) fs.setMtime(target, node->time, false);
}

void Veltra::reportAttributes() {
    if (attrsFailed != 0)
        log->print("%llu extended attributes are not restored: the target system or filesystem does not accept them",
                   Log::WARNING, (unsigned long long)attrsFailed);
    attrsFailed = 0;
}

}  // namespace orvik
