#pragma once

// Root opens and writes any file, so a test of a file that may not be read
// or written runs what it tries between enter() and leave() as nobody when
// it is root; as any other user both do nothing. Rule: leave() comes before
// the test checks or cleans up anything.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvik::testsupport {

class AsNobody {
public:
    // `folders` open to all first (read and pass through, no write), and,
    // when `above` is given, every folder above it must let others through.
    void enter(const std::vector<std::string>& folders, const std::string& above = "") {
        if (::geteuid() != 0) return;
        namespace fs = std::filesystem;
        for (const std::string& folder : folders) fs::permissions(folder, fs::perms(0755));
        if (!above.empty()) {
            for (fs::path up = fs::path(above).parent_path(); !up.empty() && up != up.root_path();
                 up = up.parent_path())
                ASSERT_TRUE((fs::status(up).permissions() & fs::perms::others_exec) != fs::perms::none) << up;
        }
        ASSERT_EQ(::seteuid(65534), 0);
        nobody_ = true;
    }
    void leave() {
        if (!nobody_) return;
        ASSERT_EQ(::seteuid(0), 0);
        nobody_ = false;
    }

private:
    bool nobody_ = false;
};

}  // namespace orvik::testsupport
