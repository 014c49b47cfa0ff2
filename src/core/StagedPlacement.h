#pragma once

// Moving what an item extraction staged into its destination: a staged
// directory merges into a directory of its name, anything else replaces the
// entry of its name. Rule: every look, move and removal is made on directory
// descriptors opened without following a link, one level at a time, and a
// staged entry moves only while it is still the one the store's run made.

#include <functional>
#include <string>
#include <unordered_set>

#include "runtime/platform/File.h"
#include "store/Veltra.h"

namespace orvik {
class Log;
}

class StagedPlacement {
public:
    // `made` is what the store's run made below the staging directory
    // (Veltra::lastMade); `stop`, asked before each entry, ends the merge
    // between two entries.
    StagedPlacement(orvik::Log& log,
                    const std::unordered_set<orvik::Veltra::identity_t, orvik::Veltra::identityHash>& made,
                    std::function<bool()> stop)
        : _log(log), _made(made), _stop(std::move(stop)) {}

    // Puts `name` of the staged directory open as `from` (reached as
    // `staged` below the staging directory, "/a/b") where `name` is in the
    // directory open as `to` (shown as `shown` in log lines). False when any
    // part of it stays where it was or was refused.
    bool place(int from, const std::string& staged, int to, const std::string& shown, const std::string& name);

    // The stop came before every entry was placed.
    bool stopped() const { return _stopped; }
    // An entry that may be the user's could not be taken out of the staging
    // directory again: it must not be removed.
    bool keepStaging() const { return _keepStaging; }

private:
    enum class Step { PLACED, FAILED, MERGE };
    // Places `name` unless it is a staged directory meeting a directory of
    // its name (MERGE, the two as looked at in `mine` and `theirs`).
    Step placeEntry(int from, const std::string& staged, int to, const std::string& shown, const std::string& name,
                    orvik::platform::Status& mine, orvik::platform::Status& theirs);
    bool ours(const orvik::platform::Status& status) const;
    // Whether `name` in `from` and everything below it is what the run made,
    // and how many entries it is in `count`; `error` gets the system's reason
    // when the look could not be made whole.
    bool wholeTreeOurs(int from, const std::string& name, int& error, size_t& count);
    // Whether the tree just placed at `name` in `to` still holds its
    // `entries`; says why not.
    bool arrivedWhole(int to, const std::string& target, const std::string& name, size_t entries);
    bool moveInto(int from, const std::string& staged, int to, const std::string& shown, const std::string& name,
                  const orvik::platform::Status& mine);
    bool merge(int from, const std::string& staged, int to, const std::string& shown, const std::string& name,
               const orvik::platform::Status& mine, const orvik::platform::Status& theirs);
    bool replace(int from, int to, const std::string& shown, const std::string& name,
                 const orvik::platform::Status& mine, const orvik::platform::Status& theirs);
    bool replaceAside(int from, int to, const std::string& shown, const std::string& name,
                      const orvik::platform::Status& mine, const orvik::platform::Status& theirs);
    bool takeBack(int from, int to, const std::string& name, const orvik::platform::Status& mine);
    void putBack(int from, const std::string& aside, int to, const std::string& name, const std::string& shown);
    void refuseForeign(const std::string& staged, const std::string& target);
    void refuseFullFolder(const std::string& target);
    void refuseChanged(const std::string& shown);

    orvik::Log& _log;
    const std::unordered_set<orvik::Veltra::identity_t, orvik::Veltra::identityHash>& _made;
    const std::function<bool()> _stop;
    bool _stopped = false;
    bool _keepStaging = false;
};
