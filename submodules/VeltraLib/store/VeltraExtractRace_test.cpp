// A second thread exchanges a directory of the destination with a symbolic
// link to a directory outside, in a tight loop, while a container of about
// 2,000 files extracts, continues from its resume file, or starts over.
// Whatever the timing, nothing outside the destination changes, and every
// run either completes or reports what it refused.
//
// A few rounds run by default; VELTRA_RACE_RUNS gives more.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "runtime/Log.h"
#include "store/testsupport/ExtractSandbox.h"

namespace orvik {
namespace {

using testsupport::ExtractSandbox;
namespace fs = std::filesystem;

constexpr int FILES = 2000;

int rounds() {
    const char* text = std::getenv("VELTRA_RACE_RUNS");
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 ? asked : 3;
}

// Exchanges dest/sub (a directory) and dest/swap (a link to outside) until
// stopped; both names always exist, one of each kind.
class Swapper {
public:
    explicit Swapper(const std::string& dest) : sub(dest + "/sub"), swap(dest + "/swap") {
        thread = std::thread([this] {
            while (!stop.load(std::memory_order_relaxed))
                if (::renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
        });
    }
    ~Swapper() { finish(); }
    void finish() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
    std::string sub, swap;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> swaps{0};
    std::thread thread;
};

struct RaceBox {
    RaceBox() {
        const uint64_t sub = box.directory(0, "sub");
        const uint64_t inner = box.directory(sub, "inner");
        for (int i = 0; i < FILES; ++i) {
            const uint64_t parent = i % 4 == 0 ? inner : sub;
            last = box.file(parent, "f" + std::to_string(i), "txt", "data " + std::to_string(i));
        }
        box.hardLink(sub, "hard", "txt", last);
        box->meta.setNumber("mtime", 1);
        box.seal();
        fs::create_directories(box.dest + "/sub");
        fs::create_symlink(box.outside, box.dest + "/swap");
    }
    // Outside is as it was: only its own file, with its own content.
    void expectOutsideUntouched() {
        const std::map<std::string, std::string> expected = {{"keep.txt", "outside"}};
        EXPECT_EQ(ExtractSandbox::snapshot(box.outside), expected);
    }
    // A run that fails names what it refused.
    void expectReported(bool ok) {
        if (!ok) EXPECT_TRUE(box.recorder().has("is not extracted", Log::ERROR));
    }
    ExtractSandbox box;
    uint64_t last = 0;
};

TEST(ExtractRace, ADirectorySwappedForALinkNeverLeadsOutside) {
    struct step_t {
        const char* what;
        bool (*run)(Veltra&);
    };
    const std::vector<step_t> steps = {
        {"whole run", [](Veltra& s) { return s.extract(0); }},
        {"continued run",
         [](Veltra& s) {
             s.setContinue(true);
             const bool ok = s.extract(0);
             s.setContinue(false);
             return ok;
         }},
        {"start over", [](Veltra& s) { return s.discardResume(); }},
        {"single directory", [](Veltra& s) { return s.extract(1); }},
    };
    for (int round = 0; round < rounds(); ++round) {
        RaceBox race;
        Swapper swapper(race.box.dest);
        for (const step_t& step : steps) {
            SCOPED_TRACE(std::string(step.what) + ", round " + std::to_string(round));
            const bool ok = step.run(*race.box);
            // Start over answers by its result alone.
            if (std::string(step.what) != "start over") race.expectReported(ok);
            race.expectOutsideUntouched();
        }
        swapper.finish();
        EXPECT_GT(swapper.swaps.load(), 0u);
        race.expectOutsideUntouched();
    }
}

}  // namespace
}  // namespace orvik
