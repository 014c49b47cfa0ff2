// Extended attributes, file attributes and modification times of extracted
// nodes, restored after the data and the hard links are written.

#include <cerrno>

#include "runtime/Log.h"
#include "runtime/LogText.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"
#include "runtime/platform/File.h"
#include "store/VeltraExtractRun.h"

namespace orvik {

namespace {

// A directory whose parent's folder the run holds: its time is set there by
// its name, not followed, after one look that a folder has it, and it is
// held in turn for the folders inside it, no path of it built. False when
// that does not apply or the look finds anything else: the way by its path
// then decides and says why.
bool datedInHeld(Veltra& store, const Veltra::Node& node) {
    std::string name;
    const std::shared_ptr<platform::Descriptor> parent = extraction::heldParent(store, node.id, name);
    if (!parent) return false;
    platform::Status seen;
    if (!platform::Beneath::setModifiedAt(parent->get(), name, node.time, [&](const platform::Status& status) {
            seen = status;
            return status.kind == platform::Kind::DIRECTORY;
        }))
        return false;
    if (!extraction::foldersInside(store, node.id)) return true;
    const int folder = platform::Beneath::openDirectoryAt(parent->get(), name);
    platform::Status now;
    // Folders lie inside (asked above): held without asking again.
    if (folder >= 0 && platform::statusOf(folder, now) && platform::sameEntry(now, seen))
        store.extraction->hold(node.id, std::make_shared<platform::Descriptor>(folder));
    else
        platform::close(folder);
    return true;
}

// The time of a file the batch made from its folder: set there by its name
// after one look that it is still the file the run made whole, no path of it
// built.
void datedAtFolder(Veltra& store, const Veltra::Node& node, const Veltra::ExtractionRun::placed_t& at) {
    // Not made whole by this run: its extraction failed and said so.
    if (!at.entry.whole()) return;
    const std::shared_ptr<platform::Descriptor> folder = extraction::folderOf(store, at.folder);
    bool foreign = false;
    auto stillMade = [&](const platform::Status& status) {
        foreign = status.kind != platform::Kind::REGULAR || !at.entry.same(status);
        return !foreign;
    };
    if (folder && platform::Beneath::setModifiedAt(folder->get(), at.name, node.time, stillMade)) return;
    const int error = errno;
    // Missing: it went, and nothing of it is left to date.
    if (!foreign && error == ENOENT) return;
    store.abort = true;
    const std::string shown = store.workDir + extraction::shownBelow(store, at.folder, at.name);
    if (foreign)
        store.log->print("\"%s\" is no longer the file this extraction made: its attributes are not restored",
                         Log::ERROR, shown.c_str());
    else
        store.log->print("Attributes of \"%s\" are not restored: %s", Log::ERROR, shown.c_str(),
                         platform::errorText(error).c_str());
}

}  // namespace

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
    const auto list = attrLists.find(node->id);
    const bool hasAttributes = list != attrLists.end();
    const bool readOnly = applyAttributes && node->attributes != 0 && expected == entry_t::REGULAR;
    const bool timed = node->time != 0 && meta.has("mtime");
    if (!hasAttributes && !readOnly && !timed) return;
    if (extraction::inSecrets(*this, node->id)) return;
    if (node->kind == NODE_DIRECTORY && !hasAttributes && datedInHeld(*this, *node)) return;
    // A file the batch made from its folder is dated there, or opened there
    // for its attributes, with the record the batch made of it.
    ExtractionRun::placed_t at;
    const bool madeAtFolder = extraction && node->kind == NODE_FILE && extraction->madeAt(node->id, at);
    if (madeAtFolder && !hasAttributes && !readOnly) {
        datedAtFolder(*this, *node, at);
        return;
    }
    // The entry, open for its changes, and how a line names it.
    int file = -1;
    std::string shown;
    if (madeAtFolder) {
        // Made from its folder: opened there by its name, not followed, no
        // path of it built.
        if (!at.entry.whole()) return;
        shown = workDir + extraction::shownBelow(*this, at.folder, at.name);
        const std::shared_ptr<platform::Descriptor> folder = extraction::folderOf(*this, at.folder);
        platform::Status status;
        file = folder ? platform::Beneath::openFileAt(folder->get(), at.name, platform::Access::READ) : -1;
        if (file < 0) {
            // Missing: it went, and nothing of it is left to change.
            if (!folder || errno != ENOENT) {
                abort = true;
                log->print("Attributes of \"%s\" are not restored: %s", Log::ERROR, shown.c_str(),
                           platform::errorText(folder ? errno : ENOENT).c_str());
            }
            return;
        }
        if (!platform::statusOf(file, status) || !at.entry.same(status)) {
            platform::close(file);
            abort = true;
            log->print("\"%s\" is no longer the file this extraction made: its attributes are not restored",
                       Log::ERROR, shown.c_str());
            return;
        }
    } else {
        // A file whose data arrived under its own path is found by its id: the
        // path the batch built for it and the record of what it made there.
        ExtractionRun::made_t known = at.entry;
        const std::string* arrived =
            extraction && node->kind == NODE_FILE && !madeAtFolder ? extraction->madeFor(node->id, known) : nullptr;
        std::string built;
        if (!arrived) {
            built = extraction::relativePath(*this, node);
            // No status walk first: the descriptor walk below refuses a link or
            // a file anywhere on the way by itself.
            if (built.empty()) return;
            if (node->kind == NODE_LINK) built = linkPath(built);
        }
        const std::string& relative = arrived ? *arrived : built;
        auto disk = extraction::disk(*this);
        if (!disk) return;
        // Whether this run made the entry whole, its record in `entry`: the one
        // found by the node when its data arrived, else looked up by the path.
        auto madeWhole = [&](ExtractionRun::made_t& entry) {
            entry = known;
            return extraction && (arrived || madeAtFolder || extraction->made(relative, entry)) && entry.whole();
        };
        auto noLongerMade = [&] {
            abort = true;
            log->print("\"%s\" is no longer the file this extraction made: its attributes are not restored", Log::ERROR,
                       logtext::shortened(workDir + relative).c_str());
        };
        // Only a time to set, on a file or a directory: set through the
        // directory's descriptor, the name not followed, after one look that it
        // is still what this run made; the entry is not opened again. A link or
        // a folder swapped in between the look and the set is never followed;
        // an entry renamed over the name in that instant could get the time,
        // and nothing else (attributes and bytes go through a descriptor).
        if (!hasAttributes && !readOnly && node->kind != NODE_LINK) {
            const platform::Kind kind = expected == entry_t::REGULAR ? platform::Kind::REGULAR : platform::Kind::DIRECTORY;
            int wrongKind = 0;
            bool foreign = false, unmade = false;
            const bool set = disk->setModifiedAt(relative, node->time, [&](const platform::Status& status) {
                if (status.kind != kind) {
                    wrongKind = status.kind == platform::Kind::DIRECTORY ? EISDIR
                                : kind == platform::Kind::DIRECTORY   ? ENOTDIR
                                                                      : EINVAL;
                    return false;
                }
                if (kind == platform::Kind::DIRECTORY) return true;
                ExtractionRun::made_t entry;
                // Not made whole by this run: its extraction failed and said so.
                unmade = !madeWhole(entry);
                foreign = !unmade && !entry.same(status);
                return !unmade && !foreign;
            });
            const int error = wrongKind != 0 ? wrongKind : errno;
            if (foreign) {
                noLongerMade();
            } else if (!set && !unmade && error != ENOENT) {
                // Missing: its extraction failed and said so. Otherwise the
                // run did not make what it was asked for, and says so.
                abort = true;
                log->print("Attributes of \"%s\" are not restored: %s", Log::ERROR,
                           logtext::shortened(workDir + relative).c_str(), platform::errorText(error).c_str());
            }
            return;
        }
        // Nothing is changed through a symbolic link, or on something else
        // than what was extracted: the entry is opened below the destination's
        // descriptor without following any link, and every change goes through
        // that descriptor.
        platform::Status status;
        file = disk->openEntry(
            relative, expected == entry_t::DIRECTORY ? platform::Kind::DIRECTORY : platform::Kind::REGULAR, &status);
        if (file < 0) {
            // Missing: its extraction failed and said so.
            if (errno != ENOENT) {
                abort = true;
                log->print("Attributes of \"%s\" are not restored: %s", Log::ERROR,
                           logtext::shortened(workDir + relative).c_str(), platform::errorText(errno).c_str());
            }
            return;
        }
        if (node->kind == NODE_LINK && !extraction::shellLinkBelow(*disk, relative)) {
            platform::close(file);
            return;
        }
        // A file or link file gets its attributes only when it is the one this
        // run wrote, whole, and the descriptor still shows it: whatever took its
        // name since (a hard link of a file elsewhere, say) is left as it is.
        if (expected == entry_t::REGULAR) {
            ExtractionRun::made_t entry;
            if (!madeWhole(entry)) {
                platform::close(file);
                return;
            }
            if (!entry.same(status)) {
                platform::close(file);
                noLongerMade();
                return;
            }
        }
        shown = logtext::shortened(workDir + relative);
    }

    if (hasAttributes) {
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
            if (!values.empty()) attrsFailed += fs.setXattrs(file, values);
        }
    }
    // Read-only is the one attribute bit this system holds; a directory
    // keeps its modes (a read-only directory here would refuse its entries).
    if (readOnly && !platform::Beneath::setReadOnly(file, (node->attributes & Filesystem::ATTRIBUTE_READONLY) != 0)) {
        abort = true;
        log->print("Attributes of \"%s\" are not restored: %s", Log::ERROR,
                   shown.c_str(), platform::errorText(errno).c_str());
    }
    if (timed && !platform::Beneath::setModified(file, node->time)) {
        abort = true;
        log->print("Modification time of \"%s\" is not restored: %s", Log::ERROR,
                   shown.c_str(), platform::errorText(errno).c_str());
    }
    // The folders inside it start from here, not from its path.
    if (node->kind == NODE_DIRECTORY) extraction::holdDirectory(*this, node->id, file);
    else platform::close(file);
}

void Veltra::reportAttributes() {
    if (attrsFailed != 0)
        log->print("%llu extended attributes are not restored: the target system or filesystem does not accept them",
                   Log::WARNING, (unsigned long long)attrsFailed);
    attrsFailed = 0;
}

}  // namespace orvik
