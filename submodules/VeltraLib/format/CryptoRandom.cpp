// Random bytes (Crypto::random): small requests, above all the 12-byte IVs of
// the frames, are served from a per-thread pool filled 2048 bytes at a time.

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <climits>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "format/Crypto.h"

namespace orvik {

namespace {

long currentProcess() {
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(getpid());
#endif
}

// A forked child inherits a copy of its parent's pool; serving from it would
// hand out the parent's next bytes a second time (a repeated GCM IV under the
// same key). So the pool remembers the process that filled it and is
// discarded when another one draws from it.
class random_pool_t {
public:
    ~random_pool_t() { discard(); }

    bool draw(unsigned char* to, size_t count) {
        if (owner_ != currentProcess()) discard();
        if (bytes_.size() - position_ < count && !refill()) return false;
        unsigned char* from = bytes_.data() + position_;
        std::memcpy(to, from, count);
        OPENSSL_cleanse(from, count);
        position_ += count;
        return true;
    }

private:
    bool refill() {
        bytes_.resize(Crypto::POOL_SIZE);
        position_ = 0;
        owner_ = currentProcess();
        if (RAND_bytes(bytes_.data(), static_cast<int>(bytes_.size())) != 1) {
            discard();
            return false;
        }
        return true;
    }

    void discard() {
        OPENSSL_cleanse(bytes_.data(), bytes_.capacity());
        bytes_.clear();
        position_ = 0;
        owner_ = 0;
    }

    std::vector<unsigned char> bytes_;
    size_t position_ = 0;
    long owner_ = 0;
};

thread_local random_pool_t pool;

}  // namespace

bool Crypto::random(void* buffer, uint64_t count) {
    if (buffer == nullptr) return false;
    if (count == 0) return true;
    auto* to = static_cast<unsigned char*>(buffer);
    if (count <= POOL_REQUEST_LIMIT) {
        try {
            return pool.draw(to, static_cast<size_t>(count));
        } catch (...) {
            return false;
        }
    }
    if (count > INT_MAX) return false;
    return RAND_bytes(to, static_cast<int>(count)) == 1;
}

}  // namespace orvik
