// The table of shared path texts. Rule: a text whose holders reached zero
// is never handed out again: the holder that dropped it last removes it from
// the table and deletes it, and a lookup meeting it meanwhile makes a new one.

#include "store/SharedPath.h"

#include <memory>
#include <mutex>
#include <ostream>
#include <string_view>
#include <unordered_map>

namespace orvik {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<std::string_view, void*> texts;  // keys view the texts they map to
};

// Never destroyed: paths held by objects of static lifetime may be dropped
// after the table would otherwise be gone.
Table& table() {
    static Table* const instance = new Table;
    return *instance;
}

}  // namespace

const std::string& SharedPath::none() {
    static const std::string empty;
    return empty;
}

SharedPath::Text* SharedPath::intern(const std::string& text) {
    if (text.empty()) return nullptr;
    Table& shared = table();
    std::lock_guard<std::mutex> guard(shared.mutex);
    const auto found = shared.texts.find(std::string_view(text));
    if (found != shared.texts.end()) {
        auto* existing = static_cast<Text*>(found->second);
        size_t holders = existing->holders.load(std::memory_order_relaxed);
        while (holders != 0)
            if (existing->holders.compare_exchange_weak(holders, holders + 1, std::memory_order_relaxed))
                return existing;
        // Being forgotten: its last holder erases the entry only while the
        // entry is still its own.
        shared.texts.erase(found);
    }
    auto made = std::make_unique<Text>();
    made->holders.store(1, std::memory_order_relaxed);
    made->text = text;
    shared.texts.emplace(std::string_view(made->text), made.get());
    return made.release();
}

void SharedPath::forget(Text* text) noexcept {
    {
        Table& shared = table();
        std::lock_guard<std::mutex> guard(shared.mutex);
        const auto found = shared.texts.find(std::string_view(text->text));
        if (found != shared.texts.end() && found->second == text) shared.texts.erase(found);
    }
    delete text;
}

size_t SharedPath::distinct() {
    Table& shared = table();
    std::lock_guard<std::mutex> guard(shared.mutex);
    return shared.texts.size();
}

std::ostream& operator<<(std::ostream& out, const SharedPath& path) { return out << path.str(); }

}  // namespace orvik
