#pragma once

// A directory tree reached only from below one directory opened once: every
// relative path ("a/b/c") is walked from that descriptor one directory at a
// time, and no component is ever a symbolic link. What lies below the root
// is outside input (another process may swap a directory for a link at any
// moment), so nothing here names a path from the top again: each call
// resolves, then acts on the descriptors it got.
//
// Rule: a symbolic link anywhere on the way, the last component included,
// fails the call (ELOOP or ENOTDIR); nothing is ever done through one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform/Descriptor.h"
#include "runtime/platform/File.h"

namespace orvik::platform {

class Beneath {
public:
    // Opens root itself (as the caller named it); null when it is not a
    // directory that opens.
    static std::unique_ptr<Beneath> open(std::string_view root);
    // Below a directory the caller opened and keeps: a duplicate of the
    // descriptor is taken (the caller still closes its own), and the path
    // is never resolved again. `shown` is what root() gives, for messages.
    // Null when the descriptor is no directory.
    static std::unique_ptr<Beneath> adopt(int directory, std::string_view shown);
    ~Beneath();
    Beneath(const Beneath&) = delete;
    Beneath& operator=(const Beneath&) = delete;

    const std::string& root() const { return root_; }

    // From now on the directories on the way to the last one reached are
    // kept open (the deepest few of them), so the next call below the same
    // directory starts there instead of at the root: filling a tree costs
    // one lookup a new directory, however deep. Each thread keeps its own
    // way (up to a few threads), so threads filling different parts of the
    // tree at once do not undo each other's. A kept directory is used
    // as it was opened, links refused, even when another process renames
    // it meanwhile. forgetWay() drops them; call it whenever this process
    // itself may have moved or removed directories below the root.
    void rememberWay();
    void forgetWay() const;

    // Status of relative without following the last component; the
    // directories on the way are resolved without links.
    bool status(std::string_view relative, Status& out) const;

    // The directory at relative ("" is the root), made with its missing
    // parents when `make` is set. The descriptor is the caller's to close.
    int openDirectory(std::string_view relative, bool make) const;
    bool makeDirectories(std::string_view relative) const;

    // A fresh file at relative, open for reading and writing: whatever file
    // or link had the name is unlinked first, so the new data never reaches
    // another name of an old file. A directory of the name stays (EISDIR).
    // With `replace` false nothing is unlinked: a name taken in any form
    // fails the call (EEXIST).
    int create(std::string_view relative, bool replace = true) const;
    // An existing regular file, opened without following a link.
    int openFile(std::string_view relative, Access access) const;
    // An existing file or directory of the expected kind, for changing its
    // times, modes and attributes through the descriptor; `seen`, when
    // given, gets its status (the one look that checked the kind).
    int openEntry(std::string_view relative, Kind expected, Status* seen = nullptr) const;

    // Unlinks a file or a link (never a directory).
    bool remove(std::string_view relative) const;
    // A hard link at `link` to the file at `existing`, neither followed.
    bool hardLink(std::string_view existing, std::string_view link) const;
    // A whole small file written under a temporary name beside relative and
    // renamed over it; `made`, when given, gets the status of the new file.
    bool replace(std::string_view relative, std::string_view bytes, Status* made = nullptr) const;

    // Sets the modification time of the entry at relative without opening
    // it: through its directory's descriptor (from the way, when kept), the
    // name not followed, so a link put there gets the time itself and its
    // target is never reached. `expected` is asked with the status of the
    // entry (one look, not followed) and the time is set only when it says
    // yes; otherwise false with errno ESTALE.
    bool setModifiedAt(std::string_view relative, uint64_t milliseconds,
                       const std::function<bool(const Status&)>& expected) const;

    // Descriptor-level changes of what openEntry() gave.
    static bool setReadOnly(int file, bool readOnly);
    static bool setModified(int file, uint64_t milliseconds);
    static bool setExtendedAttribute(int file, const std::string& name, std::string_view value);
    static bool resize(int file, uint64_t size);
    static bool write(int file, const void* data, uint64_t count, uint64_t offset);

    // One level at a time, on a directory already open (a descriptor of
    // openDirectory() or openDirectoryAt()) and one name in it (a name with
    // a separator, ".", ".." or nothing is refused with EINVAL). These are
    // the steps of a merge into a directory another process may change at
    // any moment: each acts on what the descriptor shows, never on a path
    // looked up again from the top.
    //
    // The directory `name` inside `directory`, opened without following a
    // link (ELOOP or ENOTDIR for a link or anything that is no directory).
    static int openDirectoryAt(int directory, std::string_view name);
    // create() of the file `name` inside `directory`.
    static int createAt(int directory, std::string_view name, bool replace = true);
    // openFile() of the file `name` inside `directory`.
    static int openFileAt(int directory, std::string_view name, Access access);
    // hardLink() from `name` inside `directory` to `linkName` inside
    // `linkDirectory`, neither followed.
    static bool hardLinkAt(int directory, std::string_view name, int linkDirectory, std::string_view linkName);
    // A new directory `name` inside `directory`; false (EEXIST) when the
    // name is taken in any form.
    static bool makeDirectoryAt(int directory, std::string_view name);
    // setModifiedAt() on the entry `name` of a directory already open.
    static bool setModifiedAt(int directory, std::string_view name, uint64_t milliseconds,
                              const std::function<bool(const Status&)>& expected);
    // The directory that holds `directory` now (its ".."), for a walk that
    // climbs back without keeping every level open; the caller checks it is
    // the one it came down from.
    static int openContaining(int directory);
    // A new directory inside `directory` named `prefix` and six random
    // characters, readable only by its owner and open as the result; its
    // name goes to `name`. INVALID_FILE when no free name was found.
    static int makeUniqueDirectory(int directory, std::string_view prefix, std::string& name);
    // The names inside `directory` ("." and ".." left out), in the order
    // the system gives them.
    static bool list(int directory, std::vector<std::string>& names);
    enum class Move : uint8_t {
        // The new name must be free: EEXIST when anything has it, a link
        // or an empty directory included.
        NO_REPLACE,
        // Both names must exist; the two entries trade places in one step,
        // so neither is ever missing. EINVAL where the file system cannot.
        EXCHANGE,
    };
    // Renames `fromName` in `fromDirectory` to `toName` in `toDirectory`;
    // a link is moved as the link.
    static bool move(int fromDirectory, std::string_view fromName, int toDirectory, std::string_view toName,
                     Move how);
    // Removes `name` inside `directory` with everything below it: a file or
    // a link is unlinked (a link's target is never reached), a directory is
    // emptied through descriptors opened without following links and then
    // removed. What can be removed goes; false when anything stays.
    static bool removeAll(int directory, std::string_view name);
    // Unlinks the file `name` in `directory` only when it is the entry
    // `expected` (sameEntry): it is first renamed to a fresh name beside
    // it, looked at there, and renamed back when it turns out to be another
    // one, so a file another process put at the name meanwhile stays.
    // False (ESTALE) when the name shows another entry.
    static bool removeFileIfSame(int directory, std::string_view name, const Status& expected);

    // The components of relative, split at "/" with empty ones dropped;
    // false when one is "." or "..".
    static bool split(std::string_view relative, std::vector<std::string>& out);

private:
    struct Way;
    Beneath(int descriptor, std::string root);
    // The directory holding the last component, and that component; the
    // descriptor may be one the way keeps, so it is shared, never closed.
    std::shared_ptr<Descriptor> openParent(std::string_view relative, std::string& name, bool make) const;
    // The create of one checked name in an open directory.
    static int createIn(int directory, const std::string& name, bool replace);
    static int openFileIn(int directory, const std::string& name, Access access);
    // The directory of the first `count` parts.
    std::shared_ptr<Descriptor> reach(const std::vector<std::string>& parts, size_t count, bool make) const;
    int descriptor_;
    std::string root_;
    std::shared_ptr<Descriptor> top_;  // owns descriptor_
    std::unique_ptr<Way> way_;         // null until rememberWay()
};

// Failures made on purpose, for tests of the error paths (the suite runs as
// root, which no permission bit stops): the next `count` calls of the step
// fail with `error`.
namespace faults {
enum class Step : uint8_t { CREATE, RESIZE, WRITE, MOVE, REMOVE, MKDIR, TIMES };
void failNext(Step step, int error, int count = 1);
// The step fails with `error` every time it acts on an entry named `name`
// (the name moved, removed, or made as a file), until clear().
void failNamed(Step step, const std::string& name, int error);
// Runs `action` once, right after a move of an entry named `name` took
// place (MOVE), right after a unique directory of the prefix `name` was
// made (MKDIR), or between the look at an entry named `name` and the setting
// of its time (TIMES): what another process might do at that moment, made to
// happen there instead of left to a race.
void afterNamed(Step step, const std::string& name, std::function<void()> action);
void clear();
}  // namespace faults

}  // namespace orvik::platform
