#pragma once

// The path of the file that holds a node's data (a source root, the
// container or one of its parts): a few distinct texts shared by up to
// millions of nodes, so each text is held once and counted, and a node keeps
// only a pointer to it. Reads as a `const std::string&`. Rule: a text, once
// made, never changes while it is shared (assigning a new path points the
// holder elsewhere): readers on other threads read it without a lock.

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace orvik {

class SharedPath {
public:
    SharedPath() = default;
    // Implicit, as the plain string it stands for: equal texts alive at the
    // same time share one copy.
    SharedPath(const std::string& text) : text_(intern(text)) {}
    SharedPath(const char* text) : SharedPath(std::string(text)) {}
    SharedPath(const SharedPath& other) noexcept : text_(other.text_) { hold(text_); }
    SharedPath(SharedPath&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    ~SharedPath() { drop(text_); }

    SharedPath& operator=(const SharedPath& other) noexcept {
        hold(other.text_);
        drop(text_);
        text_ = other.text_;
        return *this;
    }
    SharedPath& operator=(SharedPath&& other) noexcept {
        if (this != &other) {
            drop(text_);
            text_ = other.text_;
            other.text_ = nullptr;
        }
        return *this;
    }
    SharedPath& operator=(const std::string& text) { return *this = SharedPath(text); }
    SharedPath& operator=(const char* text) { return *this = SharedPath(text); }

    const std::string& str() const { return text_ ? text_->text : none(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return str().empty(); }
    size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }

    // Compares as the text does.
    friend bool operator==(const SharedPath& path, const std::string& text) { return path.str() == text; }
    friend bool operator==(const SharedPath& path, const char* text) { return path.str() == text; }
    friend bool operator==(const SharedPath& a, const SharedPath& b) { return a.text_ == b.text_ || a.str() == b.str(); }
    friend std::ostream& operator<<(std::ostream& out, const SharedPath& path);

    // How many distinct texts are alive (tests).
    static size_t distinct();

private:
    struct Text {
        std::atomic<size_t> holders;
        std::string text;
    };
    static Text* intern(const std::string& text);
    static const std::string& none();
    static void hold(Text* text) noexcept {
        if (text) text->holders.fetch_add(1, std::memory_order_relaxed);
    }
    static void drop(Text* text) noexcept {
        if (text && text->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) forget(text);
    }
    static void forget(Text* text) noexcept;

    Text* text_ = nullptr;  // null: the empty path
};

}  // namespace orvik
