// A save killed at a random moment leaves a container that opens, in its
// old state or in its new one. Every store runs in a child process (the
// parent only forks, kills and waits), so no thread of the test process is
// ever copied into a child half way through its work.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "runtime/FilesystemTestSupport.h"
#include "store/Veltra.h"
#include "store/testsupport/LogRecorder.h"

namespace orvik {
namespace {

constexpr size_t NEW_FILE = 3 * 1024 * 1024;
using testing::noise;

// Runs body in a child; gives its exit code, or -1 when it was killed.
pid_t startChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
}
int finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Box {
    testsupport::LogRecorder recorder;
    Veltra store{&recorder.fw(), recorder.log()};
};

// The names at the root of the container; exit code 3 when it does not
// open, 4 when a file's bytes are wrong.
int names(const std::string& directory, std::set<std::string>& out) {
    Box box;
    box.store.setPath(directory, "");
    if (!box.store.open(directory + "/box.sbx")) return 3;
    for (const Veltra::Node* node : box.store.children(0)) {
        const std::vector<char> bytes = box.store.read(node->id);
        const std::string text(bytes.begin(), bytes.end());
        if (node->name == "a" ? text != "alpha" : text != noise(NEW_FILE, std::stoul(node->name.substr(3))))
            return 4;
        out.insert(node->fullName());
    }
    return 0;
}

TEST(SaveCrash, KilledSaveLeavesTheOldOrTheNewContainer) {
    testing::TempDir src, out, more;
    testing::writeFile(src / "a.txt", "alpha");
    ASSERT_EQ(finish(startChild([&] {
                  Box box;
                  box.store.setPath(out.path(), "box");
                  return box.store.add(src.path(), 0) && box.store.pack() ? 0 : 1;
              })),
              0);

    auto save = [&](int number) {
        const std::string name = "new" + std::to_string(number) + ".bin";
        testing::writeFile(more / name, noise(NEW_FILE, number));
        return startChild([&, name] {
            Box box;
            box.store.setPath(out.path(), "");
            if (!box.store.open(out / "box.sbx") || !box.store.add(more / name, 0)) return 1;
            for (const Veltra::Node* node : box.store.children(0))
                if (node->fullName() == name && !box.store.apply(node->id, 1, 0, 0)) return 1;
            return box.store.save() ? 0 : 1;
        });
    };

    // An unkilled save shows how long one takes.
    std::set<std::string> expected = {"a.txt"};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(finish(save(0)), 0);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    expected.insert("new0.bin");

    std::mt19937 random(20261215);
    int killed = 0;
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        const pid_t child = save(number);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (span.count() + 1)));
        kill(child, SIGKILL);
        if (finish(child) == -1) ++killed;

        // Old state, or else exactly the new one.
        auto opensAs = [&](const std::set<std::string>& want) {
            return finish(startChild([&] {
                       std::set<std::string> found;
                       return names(out.path(), found) == 0 && found == want ? 0 : 1;
                   })) == 0;
        };
        if (opensAs(expected)) continue;
        expected.insert("new" + std::to_string(number) + ".bin");
        ASSERT_TRUE(opensAs(expected)) << "the container opens in neither its old nor its new state";
    }
    std::cout << "saves killed before they ended: " << killed << " of 8\n";
}

}  // namespace
}  // namespace orvik
