// Crash safety: every write, flush and move of a commit, a pack and a repack
// fails in turn; afterwards the previous container still opens and reads
// intact, and the next save finishes the work. Then a writer process is
// killed at random moments: the container opens in its old or new state.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "format/Pyxa.h"
#include "format/testsupport/PyxaTestSupport.h"

namespace orvik {
namespace {

using namespace pyxatest;

std::vector<char> content(uint64_t id) { return id == 1 ? noiseBytes(2u << 20, 1) : textBytes(20000 + id, uint32_t(id)); }

// The container before each attempt: records 1 (2 MiB of noise) to 3.
void makeBase(Env& env, const std::string& path) {
    Pyxa pyxa(path, &env.framework, &env.log);
    pyxa.setLimits(0, 65536, 0, 0);
    for (uint64_t id = 1; id <= 3; ++id) ASSERT_TRUE(pyxa.add(id, content(id), id == 1 ? Pyxa::NONE : Pyxa::ZSTD));
    ASSERT_TRUE(pyxa.save());
}

// The ids of records 1 to 5 the container holds, each checked whole; {0}
// when the container does not open.
std::vector<uint64_t> records(Env& env, const std::string& path) {
    Pyxa pyxa(path, &env.framework, &env.log);
    if (!pyxa.isLoaded() || pyxa.state() != Pyxa::STATE_OPEN) return {0};
    std::vector<uint64_t> out;
    for (uint64_t id = 1; id <= 5; ++id) {
        if (!pyxa.has(id)) continue;
        EXPECT_EQ(pyxa.get(id), content(id)) << id;
        out.push_back(id);
    }
    return out;
}

struct Scenario {
    const char* name;
    // Changes the object and runs the operation whose steps fail in turn.
    std::function<bool(Pyxa&)> run;
    std::vector<uint64_t> after;  // records once the work is finished
};

TEST(PyxaCrash, EveryFailingStepLeavesThePreviousContainerAndTheNextSaveFinishes) {
    const std::vector<Scenario> scenarios = {
        {"commit in place", [](Pyxa& p) { return p.add(4, content(4), Pyxa::ZSTD) && p.save(); }, {1, 2, 3, 4}},
        {"pack then commit in place",
         [](Pyxa& p) { return p.add(4, content(4), Pyxa::ZSTD) && p.add(5, content(5)) && p.flush() != 0 && p.save(); },
         {1, 2, 3, 4, 5}},
        {"new container through the temporary file",
         [](Pyxa& p) { return p.create() && p.add(4, content(4), Pyxa::LZ4) && p.save(); }, {4}},
        {"repack", [](Pyxa& p) { return p.erase(1) && p.add(4, content(4)) && p.save(); }, {2, 3, 4}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        bool finished = false;
        uint64_t steps = 0;
        for (uint64_t failAt = 1; !finished && failAt < 40; ++failAt) {
            SCOPED_TRACE(failAt);
            Env env;
            TempDir dir;
            const std::string path = dir / "c.sbx";
            makeBase(env, path);
            const std::string base = readFile(path);
            auto faulty = std::make_shared<FaultyFiles>(&env.framework, &env.log);
            Pyxa pyxa(path, &env.framework, &env.log);
            pyxa.setLimits(0, 65536, 0, 0);
            pyxa.setFileLayer(faulty);
            faulty->failAt(failAt);
            const bool done = scenario.run(pyxa);
            if (!faulty->tripped()) {
                ASSERT_TRUE(done);
                finished = true;  // every step of the operation has failed once
                steps = failAt - 1;
            } else {
                EXPECT_FALSE(done);
                // The container on disk is the previous one; only a failed
                // flush after the header was written may leave the new one.
                const auto found = records(env, path);
                if (found != scenario.after) {
                    EXPECT_EQ(found, (std::vector<uint64_t>{1, 2, 3}));
                }
                faulty->failAt(0);
                ASSERT_TRUE(pyxa.save());  // finishes what is still queued or pending
            }
            EXPECT_EQ(records(env, path), scenario.after);
            EXPECT_EQ(dir.names(), std::vector<std::string>{"c.sbx"});  // no temporary file left
        }
        EXPECT_TRUE(finished);
        EXPECT_GE(steps, 6u);  // at least frame, information, index, flush, header, flush
    }
}

// A writer process that saves generation after generation; generation g
// holds records 1..g (in place) or only record g (whole rewrite).
[[noreturn]] void writer(const std::string& path, bool rewrite) {
    Env env;
    for (uint64_t g = 2; g < 100000; ++g) {
        Pyxa pyxa(path, &env.framework, &env.log);
        pyxa.setLimits(0, 8192, 0, 0);
        if (rewrite) pyxa.create();
        if (!pyxa.add(g, textBytes(30000 + g, uint32_t(g)), Pyxa::ZSTD) || !pyxa.save()) _exit(3);
    }
    _exit(0);
}

TEST(PyxaCrash, KilledWriterLeavesOldOrNewContainer) {
    std::mt19937 random(12345);
    for (bool rewrite : {false, true}) {
        SCOPED_TRACE(rewrite ? "rewrite" : "in place");
        Env env;
        TempDir dir;
        const std::string path = dir / "k.sbx";
        {
            Pyxa pyxa(path, &env.framework, &env.log);
            ASSERT_TRUE(pyxa.add(1, textBytes(30001, 1), Pyxa::ZSTD));
            ASSERT_TRUE(pyxa.save());
        }
        for (int round = 0; round < 6; ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) writer(path, rewrite);
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 30000));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself: " << status;
            Pyxa pyxa(path, &env.framework, &env.log);
            ASSERT_EQ(pyxa.state(), Pyxa::STATE_NONE);
            ASSERT_TRUE(pyxa.isLoaded()) << round;
            // Every listed record is whole: the state of some finished save.
            uint64_t highest = 0;
            for (uint64_t g = 1; g < 100000 && (g <= highest + 1 || g < 3); ++g) {
                if (!pyxa.has(g)) continue;
                highest = g;
                ASSERT_EQ(pyxa.get(g), textBytes(30000 + g, uint32_t(g))) << g;
            }
            if (!rewrite) {
                for (uint64_t g = 1; g <= highest; ++g) EXPECT_TRUE(pyxa.has(g)) << g;
            }
            for (const auto& name : dir.names())
                if (name != "k.sbx") std::filesystem::remove(dir / name);  // a killed write's temporary file
        }
    }
}

}  // namespace
}  // namespace orvik
