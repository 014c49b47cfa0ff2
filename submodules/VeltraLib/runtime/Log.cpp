// The logger: formatting, filtering, hand-over and the record on each target.

#include "runtime/Log.h"

#include <cstdarg>
#include <cstdio>

#include "runtime/Framework.h"
#include "runtime/LogText.h"
#include "runtime/platform/LogFile.h"

namespace orvik {

namespace {

// UTF-16 units of a wide text whose wchar_t may hold whole code points.
std::u16string toUtf16(const std::wstring& text) {
    std::u16string units;
    units.reserve(text.size());
    for (wchar_t c : text) {
        const uint32_t code = static_cast<uint32_t>(c);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset after the shift.
            // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D here and 0xDC00 | 0x200 = 0xDE00 below.
            units.push_back(static_cast<char16_t>(0xD7C0 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
        } else {
            // Units above U+10FFFF cannot be encoded; U+FFFD stands for them.
            units.push_back(code > 0x10FFFF ? char16_t(0xFFFD) : static_cast<char16_t>(code));
        }
    }
    return units;
}

// UTF-8 of UTF-16 units for a logger built without a utility object; a
// lone surrogate becomes U+FFFD as in Framework::convert.
std::string utf8Of(const std::u16string& units) {
    std::string out;
    // Appends one code point in one to four bytes: the lead byte carries the top bits, each later
    // byte six more. U+20AC becomes E2 82 AC.
    auto put = [&out](uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    };
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t u = units[i];
        // The index test must precede the look at the next unit; a high surrogate at the very end
        // then falls to the U+FFFD branch.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            put(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is used up; visited again, it would count as a lone surrogate.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            put(0xFFFD);
        } else {
            put(u);
        }
    }
    return out;
}

}  // namespace

Log::Log(const Framework* framework, const std::string& path)
    : processId_(platform::currentProcessId()), chrono_(framework, nullptr), path_(path), framework_(framework) {}

// The writer's callback uses this object, so the writer is stopped while every member still
// exists; subscriber_, declared after writer_, would otherwise be destroyed before it.
Log::~Log() {
    if (writer_.running()) writer_.stop();
}

// Waits for a record in progress on another thread. Called from the subscriber, it takes effect at
// once, for the console and file steps of the current record too.
void Log::setTargets(const std::set<target_t>& targets) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (&targets != &targets_) targets_ = targets;
}

void Log::subscribe(Subscriber callback) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    subscriber_ = std::move(callback);
}

// Level 0 matches no narrower filter, so plain text gets through only with filter 7.
bool Log::passes(uint8_t filter, uint8_t level) {
    switch (filter) {
    case 7: return true;
    case 1:
    case 2:
    case 3: return level == filter;
    case 4: return level == 1 || level == 2;
    case 5: return level == 1 || level == 3;
    case 6: return level == 2 || level == 3;
    default: return false;
    }
}

namespace {
// One flag per thread, shared by all loggers, so muting a helper thread leaves the others
// printing.
thread_local bool muted = false;
}  // namespace

// Keeping the earlier value lets guards nest: when an inner one ends, the thread stays muted until
// the outer one ends. A guard must end on the thread that made it.
Log::Mute::Mute() : before_(muted) { muted = true; }
Log::Mute::~Mute() { muted = before_; }

void Log::printNarrow(const std::string& format, int level, ...) {
    // Tested before the arguments are touched, so a dropped message costs no formatting.
    if (muted || format.empty() || !passes(levelFilter_, static_cast<uint8_t>(level))) return;
    va_list args;
    va_start(args, level);
    std::string text = logtext::formatNarrow(format.c_str(), args);
    va_end(args);
    dispatch(static_cast<flag_t>(level), std::move(text));
}

void Log::printWide(const std::wstring& format, int level, ...) {
    if (muted || format.empty() || !passes(levelFilter_, static_cast<uint8_t>(level))) return;
    va_list args;
    va_start(args, level);
    const std::wstring wide = logtext::formatWide(format.c_str(), args);
    va_end(args);
    const std::u16string units = toUtf16(wide);
    dispatch(static_cast<flag_t>(level), framework_ ? framework_->convert(units) : utf8Of(units));
}

void Log::dispatch(flag_t level, std::string text) {
    if (text.empty()) return;
    // Escaping here gives all targets the same text and turns a NUL byte into visible characters,
    // so the "%s" in formatLine does not stop early.
    Payload payload{static_cast<uint8_t>(level), logtext::escape(text)};
    if (asynchronous_) handOver(std::move(payload));
    else writeRecord(payload);
}

void Log::handOver(Payload payload) {
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        // processId_ keeps the id from construction. A forked child differs from it and is not yet
        // in writerProcesses_, so it resets the writer once; after its id is inserted, later
        // messages skip that step.
        const uint32_t current = platform::currentProcessId();
        // A copy of the process (fork) cannot use its parent's writer thread.
        if (current != processId_ && writer_.running() && !writerProcesses_.count(current)) {
            writer_.stop();
            writerProcesses_.clear();
        }
        if (!writer_.running()) {
            // The callback is set before the thread starts, so the writer has it from its first
            // item.
            writer_.setItem([this](const Payload& item) { writeRecord(item); });
            writerProcesses_.insert(current);
            writer_.start();
        }
    }
    writer_.push(std::move(payload));
}

void Log::writeRecord(const Payload& payload) {
    // Taken when the record is written, not when print() was called; console and file share this
    // one date.
    const std::string date = chrono_.format(chrono_.timestamp(Chrono::MILLISECOND, Chrono::NOW), dateFormat_);
    // A record ends with a blank line, except a text that is just CR LF, which already is the line
    // break wanted.
    const char* terminator = payload.text == "\r\n" ? "" : "\r\n\r\n";

    // Held over all targets, so records of different threads do not mix. In synchronous mode a
    // message logged by the subscriber reaches console and file before the record that caused it.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (targets_.count(CALLBACK) && subscriber_) {
        // A copy, so a subscriber that replaces itself does not destroy the running call.
        const Subscriber subscriber = subscriber_;
        subscriber(static_cast<flag_t>(payload.level), payload.text);
    }
    if (targets_.count(CONSOLE)) writeConsole(payload, date, terminator);
    if (targets_.count(FILE) && !path_.empty()) writeFile(payload, date, terminator);
}

// Mode 2 frames each levelled record, mode 1 those whose escaped text reaches the threshold (1024
// bytes does, 1023 does not), other modes none.
bool Log::wantsBanner(const Payload& payload) const {
    if (payload.level == NONE) return false;
    return bannerMode_ == 2 || (bannerMode_ == 1 && payload.text.size() >= bannerThreshold_);
}

namespace {

// printf formatting for a logger built without a utility object.
std::string formatOwn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = logtext::formatNarrow(format, args);
    va_end(args);
    return text;
}

void writeOut(const std::string& text) {
    // Written by length, not as a format, so a "%" in a message stays plain text. The flush shows
    // each piece at once.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The four "%s" take date, logger name, text and terminator, in the order formatLine passes them.
// Colour is reset before the text, so a message brings its own. Level 0 has no pattern.
const char* consolePattern(uint8_t level) {
    switch (level) {
    case Log::INFO: return "\033[32m\033[1mInfo\033[0m \033[32m%s %s :\033[0m %s%s";
    case Log::WARNING: return "\033[33m\033[1mWarning\033[0m \033[33m%s %s :\033[0m %s%s";
    case Log::ERROR: return "\033[31m\033[1mError\033[0m \033[31m%s %s :\033[0m %s%s";
    default: return nullptr;
    }
}

// Needs the same four "%s" in the same order as consolePattern, because formatLine serves both.
const char* filePattern(uint8_t level) {
    switch (level) {
    case Log::INFO: return "Info %s %s : %s%s";
    case Log::WARNING: return "Warning %s %s : %s%s";
    case Log::ERROR: return "Error %s %s : %s%s";
    default: return nullptr;
    }
}

}  // namespace

std::string Log::formatLine(const char* pattern, const std::string& date, const std::string& text,
                            const char* terminator) const {
    if (!pattern)  // level 0: the text alone
        return framework_ ? framework_->format("%s%s", text.c_str(), terminator) : formatOwn("%s%s", text.c_str(), terminator);
    return framework_ ? framework_->format(pattern, date.c_str(), name_.c_str(), text.c_str(), terminator)
                      : formatOwn(pattern, date.c_str(), name_.c_str(), text.c_str(), terminator);
}

// Up to three separate writes; they stay together only because writeRecord holds the lock.
void Log::writeConsole(const Payload& payload, const std::string& date, const char* terminator) {
    const bool banner = wantsBanner(payload);
    if (banner) writeOut("*************** START ***************\n\n");
    writeOut(formatLine(consolePattern(payload.level), date, payload.text, terminator));
    if (banner) writeOut("---------------- END ----------------\n\n");
}

void Log::writeFile(const Payload& payload, const std::string& date, const char* terminator) {
    // Works on a copy, since the payload is const.
    std::string text = payload.text;
    logtext::removeColours(text);
    platform::appendToLogFile(path_, formatLine(filePattern(payload.level), date, text, terminator));
    // Checked after each append, so the record that crosses the limit still goes into the archive.
    // The lock held by writeRecord keeps other threads of this logger from appending between the
    // copy and the removal of the log.
    rotate();
}

}  // namespace orvik
