// Moving what an item extraction staged into its destination. Rule: another
// process may swap any entry of the destination or of the staging directory
// for a link at any moment, so every step acts on descriptors and names one
// level below them, nothing is followed, and each move is checked after it
// is made: an entry that is not what was looked at a moment before is put
// back, refused with a log line, and the item fails. A user's entry that is
// replaced is removed only once the container's entry stands in its place,
// and a user's folder that holds anything is never replaced by a file.

#include "core/StagedPlacement.h"

#include <cerrno>
#include <thread>
#include <vector>

#include "runtime/Log.h"
#include "runtime/platform/Beneath.h"
#include "runtime/platform/Descriptor.h"

namespace {

using orvik::platform::Beneath;
using orvik::platform::Descriptor;
using orvik::platform::sameEntry;
using orvik::platform::Kind;
using orvik::platform::Status;

// The entry `name` in `directory` as it is now, a link seen as the link.
bool look(int directory, const std::string& name, Status& out) {
    return orvik::platform::statusAt(directory, name, out, false);
}

bool isDirectory(const Status& status) { return status.kind == Kind::DIRECTORY; }

// The directory `name`, opened only while it is still the one looked at;
// ESTALE when another entry has the name now.
int openLookedAt(int directory, const std::string& name, const Status& looked) {
    const int opened = Beneath::openDirectoryAt(directory, name);
    if (opened < 0) return orvik::platform::INVALID_FILE;
    Status now;
    if (orvik::platform::statusOf(opened, now) && sameEntry(now, looked)) return opened;
    orvik::platform::close(opened);
    errno = ESTALE;
    return orvik::platform::INVALID_FILE;
}

// The reasons an entry looked at a moment ago no longer opens as it was:
// another process moved, removed or swapped it.
bool swapped(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ESTALE; }

std::string below(const std::string& path, const std::string& name) { return path + '/' + name; }

// Whether the directory `name` (the one looked at) holds any entry; a
// directory that cannot be opened or read is taken as holding something.
bool holdsEntries(int directory, const std::string& name, const Status& looked) {
    Descriptor opened(openLookedAt(directory, name, looked));
    std::vector<std::string> names;
    return opened.get() < 0 || !Beneath::list(opened.get(), names) || !names.empty();
}

std::string systemText() { return orvik::platform::errorText(orvik::platform::lastError()); }

}  // namespace

bool StagedPlacement::ours(const Status& status) const {
    // The store makes files and directories only; anything else (a link) is
    // someone else's, whatever number it got.
    if (status.kind != Kind::REGULAR && status.kind != Kind::DIRECTORY) return false;
    return _made.count({status.device, status.inode}) != 0;
}

namespace {

// Directories the check of a staged tree keeps open at once: a deeper one
// lets the shallowest go, and the walk climbs back to it through "..", so a
// chain of any depth needs no more descriptors than this.
constexpr size_t KEPT_LEVELS = 16;

// One directory on the way down: as it was looked at, open while it is one
// of the deepest, its names and the next one to look at.
struct Level {
    Status status;
    Descriptor open;
    std::vector<std::string> names;
    size_t next = 0;
};

}  // namespace

bool StagedPlacement::wholeTreeOurs(int from, const std::string& name, int& error, size_t& count) {
    // A directory moves with everything in it: a link or a file someone put
    // anywhere inside would move into the user's tree with it.
    error = 0;
    count = 0;
    Status status;
    if (!look(from, name, status) || !ours(status)) return false;
    ++count;
    if (!isDirectory(status)) return true;
    std::vector<Level> levels;
    // An entry swapped away since it was looked at is not ours; any other
    // reason (a limit met, a read that failed) is told as what it is.
    auto failed = [&]() {
        const int reason = orvik::platform::lastError();
        if (!swapped(reason)) error = reason;
        return false;
    };
    auto descend = [&](int parent, const std::string& entry, const Status& looked) {
        Level level;
        level.status = looked;
        level.open = Descriptor(openLookedAt(parent, entry, looked));
        if (!level.open.valid() || !Beneath::list(level.open.get(), level.names)) return failed();
        levels.push_back(std::move(level));
        if (levels.size() > KEPT_LEVELS) levels[levels.size() - KEPT_LEVELS - 1].open = Descriptor();
        return true;
    };
    if (!descend(from, name, status)) return false;
    while (!levels.empty()) {
        if (levels.back().next == levels.back().names.size()) {
            Level done = std::move(levels.back());
            levels.pop_back();
            if (levels.empty() || levels.back().open.valid()) continue;
            // Let go on the way down: only the directory it was is taken up again.
            Descriptor up(Beneath::openContaining(done.open.get()));
            if (!up.valid()) return failed();
            Status now;
            if (!orvik::platform::statusOf(up.get(), now)) return failed();
            if (!sameEntry(now, levels.back().status)) return false;
            levels.back().open = std::move(up);
            continue;
        }
        Level& level = levels.back();
        const std::string entry = level.names[level.next++];
        if (!look(level.open.get(), entry, status) || !ours(status)) return false;
        ++count;
        if (isDirectory(status) && !descend(level.open.get(), entry, status)) return false;
    }
    return true;
}

void StagedPlacement::refuseForeign(const std::string& staged, const std::string& target) {
    _log.print("\"%s\" in the staging directory is not what this extraction made: it does not replace \"%s\"",
               orvik::Log::ERROR, staged.c_str(), target.c_str());
}

void StagedPlacement::refuseFullFolder(const std::string& target) {
    _log.print("\"%s\" is a folder that is not empty: the file of that name is not put in its place",
               orvik::Log::ERROR, target.c_str());
}

void StagedPlacement::refuseChanged(const std::string& shown) {
    _log.print("\"%s\" changed while it was being placed: it is left as it was found", orvik::Log::ERROR,
               shown.c_str());
}

bool StagedPlacement::place(int from, const std::string& staged, int to, const std::string& shown,
                            const std::string& name) {
    Status mine, theirs;
    const Step step = placeEntry(from, staged, to, shown, name, mine, theirs);
    if (step != Step::MERGE) return step == Step::PLACED;
    return merge(from, staged, to, shown, name, mine, theirs);
}

StagedPlacement::Step StagedPlacement::placeEntry(int from, const std::string& staged, int to,
                                                  const std::string& shown, const std::string& name, Status& mine,
                                                  Status& theirs) {
    if (_stop && _stop()) {
        _stopped = true;
        return Step::FAILED;
    }
    // Paths are built for a log line only: one a level would cost the
    // square of a chain's depth.
    auto path = [&] { return below(staged, name); };
    auto target = [&] { return below(shown, name); };
    if (!look(from, name, mine) || !ours(mine)) {
        refuseForeign(path(), target());
        return Step::FAILED;
    }
    const bool taken = look(to, name, theirs);
    if (!taken && orvik::platform::lastError() != ENOENT) {
        _log.print("\"%s\" cannot be read: %s", orvik::Log::ERROR, target().c_str(),
                   systemText().c_str());
        return Step::FAILED;
    }
    if (taken && isDirectory(mine) && isDirectory(theirs)) return Step::MERGE;
    // The container knows nothing of what the user keeps in that folder:
    // as tar does, a file never removes a folder that is not empty.
    if (taken && isDirectory(theirs) && holdsEntries(to, name, theirs)) {
        refuseFullFolder(target());
        return Step::FAILED;
    }
    // Anything else moves whole, with all it holds.
    int error = 0;
    size_t entries = 0;
    if (isDirectory(mine) && !wholeTreeOurs(from, name, error, entries)) {
        if (error != 0)
            _log.print("\"%s\" cannot be read: %s", orvik::Log::ERROR, path().c_str(),
                       orvik::platform::errorText(error).c_str());
        else
            refuseForeign(path(), target());
        return Step::FAILED;
    }
    const bool moved =
        taken ? replace(from, to, shown, name, mine, theirs) : moveInto(from, staged, to, shown, name, mine);
    return moved && (!isDirectory(mine) || arrivedWhole(to, target(), name, entries)) ? Step::PLACED
                                                                                        : Step::FAILED;
}

bool StagedPlacement::arrivedWhole(int to, const std::string& target, const std::string& name, size_t entries) {
    // Another process may take a folder out of the tree between its look
    // and its move: the tree is placed only when all it held stands there.
    int error = 0;
    size_t found = 0;
    if (wholeTreeOurs(to, name, error, found) && found == entries) return true;
    if (error != 0)
        _log.print("\"%s\" cannot be read: %s", orvik::Log::ERROR, target.c_str(),
                   orvik::platform::errorText(error).c_str());
    else
        _log.print("\"%s\" changed while it was being placed: not everything extracted into it is there",
                   orvik::Log::ERROR, target.c_str());
    return false;
}

bool StagedPlacement::moveInto(int from, const std::string& staged, int to, const std::string& shown,
                               const std::string& name, const Status& mine) {
    const std::string target = below(shown, name);
    if (!Beneath::move(from, name, to, name, Beneath::Move::NO_REPLACE)) {
        if (orvik::platform::lastError() == EEXIST) refuseChanged(target);
        else
            _log.print("\"%s\" cannot be placed: %s", orvik::Log::ERROR, target.c_str(),
                       systemText().c_str());
        return false;
    }
    Status placed;
    if (look(to, name, placed) && sameEntry(placed, mine)) return true;
    // Swapped between the look and the move: what came along goes back to
    // the staging directory, which is removed with it.
    Beneath::move(to, name, from, name, Beneath::Move::NO_REPLACE);
    refuseForeign(below(staged, name), target);
    return false;
}

namespace {

// One directory of a merge on the way down: the staged one and the user's
// of its name as they were looked at, open while they are among the
// deepest, the staged names, the next one to place, and whether all placed
// so far did.
struct MergeLevel {
    Status mine;
    Status theirs;
    Descriptor source;
    Descriptor destination;
    std::vector<std::string> names;
    size_t next = 0;
    bool placed = true;
    size_t stagedLength = 0;  // of the paths of its parent
    size_t shownLength = 0;
};

// The directory containing `below`, only while it is still `looked`.
int climbTo(int below, const Status& looked) {
    Descriptor up(Beneath::openContaining(below));
    Status now;
    if (!up.valid() || !orvik::platform::statusOf(up.get(), now)) return orvik::platform::INVALID_FILE;
    if (!sameEntry(now, looked)) {
        errno = ESTALE;
        return orvik::platform::INVALID_FILE;
    }
    return up.release();
}

}  // namespace

bool StagedPlacement::merge(int from, const std::string& staged, int to, const std::string& shown,
                            const std::string& name, const Status& mine, const Status& theirs) {
    // A staged directory merges level by level with a list of its levels,
    // not the call stack, and holds the descriptors of the deepest only: a
    // chain of any depth the store extracts merges in. The paths of the
    // deepest level are one string each, cut back on the way up.
    std::string stagedPath = staged;
    std::string shownPath = shown;
    std::vector<MergeLevel> levels;
    // Opens `entry` on both sides as the level below the deepest; false,
    // with the reason logged, when it cannot be merged.
    auto descend = [&](int source, int destination, const std::string& entry, const Status& looked,
                       const Status& found) {
        MergeLevel level;
        level.mine = looked;
        level.theirs = found;
        level.stagedLength = stagedPath.size();
        level.shownLength = shownPath.size();
        level.source = Descriptor(openLookedAt(source, entry, looked));
        level.destination = Descriptor(level.source.get() < 0 ? orvik::platform::INVALID_FILE
                                                              : openLookedAt(destination, entry, found));
        if (level.source.get() < 0 || level.destination.get() < 0) {
            if (swapped(orvik::platform::lastError())) refuseChanged(below(shownPath, entry));
            else
                _log.print("\"%s\" cannot be opened: %s", orvik::Log::ERROR, below(shownPath, entry).c_str(),
                           systemText().c_str());
            return false;
        }
        if (!Beneath::list(level.source.get(), level.names)) {
            _log.print("\"%s\" cannot be read: %s", orvik::Log::ERROR, below(stagedPath, entry).c_str(),
                       systemText().c_str());
            return false;
        }
        stagedPath += '/';
        stagedPath += entry;
        shownPath += '/';
        shownPath += entry;
        levels.push_back(std::move(level));
        if (levels.size() > KEPT_LEVELS) {
            MergeLevel& shallow = levels[levels.size() - KEPT_LEVELS - 1];
            shallow.source = Descriptor();
            shallow.destination = Descriptor();
        }
        return true;
    };
    if (!descend(from, to, name, mine, theirs)) return false;
    bool result = false;
    while (!levels.empty()) {
        MergeLevel& level = levels.back();
        if (level.next < level.names.size()) {
            // One entry that cannot be placed does not keep the others from
            // theirs; a stop keeps every entry after it where it is.
            const std::string entry = level.names[level.next++];
            Status entryMine, entryTheirs;
            const Step step = placeEntry(level.source.get(), stagedPath, level.destination.get(), shownPath,
                                         entry, entryMine, entryTheirs);
            if (_stopped) return false;
            if (step == Step::MERGE) {
                if (!descend(level.source.get(), level.destination.get(), entry, entryMine, entryTheirs))
                    level.placed = false;
            } else if (step == Step::FAILED) {
                level.placed = false;
            }
            continue;
        }
        // Moving entries in changed the directory's time: it gets the recorded one.
        if (level.placed && level.mine.modifiedMs != 0)
            Beneath::setModified(level.destination.get(), level.mine.modifiedMs);
        MergeLevel done = std::move(level);
        levels.pop_back();
        stagedPath.resize(done.stagedLength);
        shownPath.resize(done.shownLength);
        if (levels.empty()) {
            result = done.placed;
            break;
        }
        MergeLevel& up = levels.back();
        up.placed = done.placed && up.placed;
        if (up.source.valid()) continue;
        // Let go on the way down: only the directories they were are taken
        // up again; another process moved them otherwise, and nothing more
        // goes into them.
        up.source = Descriptor(climbTo(done.source.get(), up.mine));
        up.destination = Descriptor(up.source.valid() ? climbTo(done.destination.get(), up.theirs)
                                                      : orvik::platform::INVALID_FILE);
        if (!up.source.valid() || !up.destination.valid()) {
            if (swapped(orvik::platform::lastError())) refuseChanged(shownPath);
            else
                _log.print("\"%s\" cannot be opened: %s", orvik::Log::ERROR, shownPath.c_str(),
                           systemText().c_str());
            return false;
        }
    }
    return result;
}

bool StagedPlacement::replace(int from, int to, const std::string& shown,
                              const std::string& name, const Status& mine, const Status& theirs) {
    const std::string target = below(shown, name);
    if (!Beneath::move(from, name, to, name, Beneath::Move::EXCHANGE)) {
        if (orvik::platform::lastError() == EINVAL) return replaceAside(from, to, shown, name, mine, theirs);
        if (orvik::platform::lastError() == ENOENT) refuseChanged(target);
        else
            _log.print("\"%s\" cannot be replaced: %s", orvik::Log::ERROR, target.c_str(),
                       systemText().c_str());
        return false;
    }
    Status placed, aside;
    if (!look(to, name, placed) || !sameEntry(placed, mine) || !look(from, name, aside) ||
        !sameEntry(aside, theirs)) {
        // Either side was swapped between the look and the exchange: what
        // came into the staging directory goes back, and the staged entry
        // comes back to it.
        refuseChanged(target);
        if (!takeBack(from, to, name, mine)) _keepStaging = true;
        return false;
    }
    // A folder filled between the look and the exchange goes back whole.
    if (isDirectory(theirs) && !isDirectory(mine) && holdsEntries(from, name, theirs)) {
        refuseFullFolder(target);
        if (!takeBack(from, to, name, mine)) _keepStaging = true;
        return false;
    }
    // The user's entry now stands in the staging directory, and the
    // container's where it was: only now may it go.
    if (!Beneath::removeAll(from, name))
        _log.print("The replaced \"%s\" could not be removed whole from the staging directory: %s",
                   orvik::Log::WARNING, target.c_str(), systemText().c_str());
    return true;
}

bool StagedPlacement::takeBack(int from, int to, const std::string& name, const Status& mine) {
    // Exchanging back blindly could bring into the staging directory what
    // another process has just put at the name, and the staging directory
    // is removed: only while the staged entry stands at the name again is
    // it exchanged back, until it is in the staging directory once more.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        Status status;
        if (look(from, name, status) && sameEntry(status, mine)) return true;
        if (look(to, name, status) && sameEntry(status, mine))
            Beneath::move(from, name, to, name, Beneath::Move::EXCHANGE);
        else
            std::this_thread::yield();
    }
    Status status;
    return look(from, name, status) && sameEntry(status, mine);
}

void StagedPlacement::putBack(int from, const std::string& aside, int to, const std::string& name,
                              const std::string& shown) {
    if (Beneath::move(from, aside, to, name, Beneath::Move::NO_REPLACE)) return;
    // The user's entry stays in the staging directory: it must not go with it.
    _keepStaging = true;
    _log.print("\"%s\" could not be put back from the staging directory, which is kept: %s", orvik::Log::ERROR,
               shown.c_str(), systemText().c_str());
}

bool StagedPlacement::replaceAside(int from, int to, const std::string& shown, const std::string& name,
                                   const Status& mine, const Status& theirs) {
    // No exchange on this file system: the user's entry is moved aside
    // first, and back again when its replacement does not take its place.
    const std::string target = below(shown, name);
    std::string aside;
    Status found;
    for (int i = 0; aside.empty() || look(from, aside, found); ++i) aside = "~old" + std::to_string(i);
    if (!Beneath::move(to, name, from, aside, Beneath::Move::NO_REPLACE)) {
        _log.print("\"%s\" cannot be replaced: %s", orvik::Log::ERROR, target.c_str(),
                   systemText().c_str());
        return false;
    }
    if (!look(from, aside, found) || !sameEntry(found, theirs)) {
        putBack(from, aside, to, name, target);
        refuseChanged(target);
        return false;
    }
    if (isDirectory(theirs) && !isDirectory(mine) && holdsEntries(from, aside, theirs)) {
        putBack(from, aside, to, name, target);
        refuseFullFolder(target);
        return false;
    }
    Status placed;
    if (!Beneath::move(from, name, to, name, Beneath::Move::NO_REPLACE) || !look(to, name, placed) ||
        !sameEntry(placed, mine)) {
        // What stands there now is not the user's: it goes to the staging
        // directory, and the user's entry comes back.
        if (look(to, name, placed)) Beneath::move(to, name, from, name, Beneath::Move::NO_REPLACE);
        putBack(from, aside, to, name, target);
        refuseChanged(target);
        return false;
    }
    if (!Beneath::removeAll(from, aside))
        _log.print("The replaced \"%s\" could not be removed whole from the staging directory: %s",
                   orvik::Log::WARNING, target.c_str(), systemText().c_str());
    return true;
}
