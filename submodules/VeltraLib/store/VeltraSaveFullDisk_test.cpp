// An in-place save that runs out of space: it fails with the system's reason,
// the container is cut back to the length it had, so the space is given back,
// and it opens in its old state. The small full disk is a tmpfs mounted in a
// child process of its own mount namespace; where no namespace can be had the
// test is skipped and says why.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/VeltraTree.h"

namespace orvik {
namespace {

constexpr int SKIPPED = 77;
using testing::noise;

bool writeText(const std::string& path, const std::string& text) {
    const int file = ::open(path.c_str(), O_WRONLY);
    if (file < 0) return false;
    const bool ok = ::write(file, text.data(), text.size()) == ssize_t(text.size());
    ::close(file);
    return ok;
}

// A mount namespace of this process's own, its mounts kept from the parent's;
// "" when made, else the reason it could not be.
std::string ownMountNamespace() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return std::string("unshare: ") + std::strerror(errno);
    if (uid != 0 && !(writeText("/proc/self/setgroups", "deny") &&
                      writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                      writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
        return "the user namespace's id maps cannot be written";
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mount --make-rprivate: ") + std::strerror(errno);
    return {};
}

uint64_t freeBytes(const std::string& path) {
    struct statvfs status {};
    return ::statvfs(path.c_str(), &status) == 0 ? uint64_t(status.f_bavail) * status.f_frsize : 0;
}

// Runs in the child: the whole save on a 4 MiB tmpfs at `disk`. Writes what
// went wrong (or why it could not run) to `report`; exit code 0 when all held.
int saveOnAFullDisk(const std::string& disk, const std::string& sources, int report) {
    std::string failures;
    auto check = [&](bool held, const std::string& what) {
        if (!held) failures += what + "\n";
    };
    auto done = [&](int code) {
        (void)!::write(report, failures.data(), failures.size());
        return code;
    };
    const std::string reason = ownMountNamespace();
    if (!reason.empty()) {
        failures = reason;
        return done(SKIPPED);
    }
    if (::mount("stowbox-full", disk.c_str(), "tmpfs", 0, "size=4m") != 0) {
        failures = std::string("mount -t tmpfs: ") + std::strerror(errno);
        return done(SKIPPED);
    }

    testing::writeFile(sources + "/a.txt", "alpha");
    const std::string container = disk + "/box.sbx";
    {
        testsupport::VeltraTree packer;
        packer->setPath(disk, "box");
        if (!packer->add(sources + "/a.txt", 0) || !packer->pack()) {
            failures = "the container cannot be packed: " + packer.recorder.text();
            return done(1);
        }
    }
    // Far more than the disk holds, in frames of 256 KiB: several are written
    // before the first that does not fit.
    testing::writeFile(sources + "/big.bin", noise(8u << 20, 7));
    const uint64_t length = std::filesystem::file_size(container);
    const uint64_t room = freeBytes(disk);
    {
        testsupport::VeltraTree store;
        store->setPath(disk, "");
        store->setLimits(0, 256 * 1024, 0, 0);
        if (!store->open(container)) {
            failures = "the container does not open: " + store.recorder.text();
            return done(1);
        }
        const bool added = store->add(sources + "/big.bin", 0);
        uint64_t big = 0;
        for (const Veltra::Node* node : store->children(0))
            if (node->name == "big" && node->index == 0) big = node->id;
        check(added && big != 0 && store->apply(big, 1, 0, 0), "the new file cannot be applied");
        check(!store->save(), "the save on a full disk reports success");
        check(store.recorder.has("No space left on device", Log::ERROR), "no message names the full disk");
        check(store.recorder.has("cannot be saved", Log::ERROR), "no message says the save failed");
        check(std::filesystem::file_size(container) == length,
              "the container is " + std::to_string(std::filesystem::file_size(container)) + " bytes, not " +
                  std::to_string(length));
        check(freeBytes(disk) >= room, "the space the save took is not given back");
    }
    testsupport::VeltraTree reopened;
    reopened->setPath(disk, "");
    if (!reopened->open(container)) {
        failures += "the container does not open after the failed save: " + reopened.recorder.text();
        return done(1);
    }
    const std::vector<const Veltra::Node*> names = reopened->children(0);
    check(names.size() == 1 && names[0]->fullName() == "a.txt", "the old state is not what opens");
    if (names.size() == 1) {
        const std::vector<char> bytes = reopened->read(names[0]->id);
        check(std::string(bytes.begin(), bytes.end()) == "alpha", "the old file reads wrong");
    }
    return done(failures.empty() ? 0 : 1);
}

TEST(SaveOnAFullDisk, FailsClearlyCutsTheContainerBackAndKeepsTheOldState) {
    testing::TempDir disk, sources;
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        ::_exit(saveOnAFullDisk(disk.path(), sources.path(), channel[1]));
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(got));
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child did not end by itself";
    if (WEXITSTATUS(status) == SKIPPED) GTEST_SKIP() << "no small disk can be mounted here (" << report << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
}

}  // namespace
}  // namespace orvik
