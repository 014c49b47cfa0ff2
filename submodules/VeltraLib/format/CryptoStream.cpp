// AES-GCM over data that arrives in pieces (Crypto::Stream).

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <exception>

#include "format/Crypto.h"
#include "runtime/Log.h"

namespace orvik {

namespace {

const char* const TOO_SHORT = "Ciphertext is too short to carry the initialization vector and tag";

// Null for any other length, which the Stream constructor uses as its key size check.
const EVP_CIPHER* gcmFor(size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_gcm();
        case 24: return EVP_aes_192_gcm();
        case 32: return EVP_aes_256_gcm();
        default: return nullptr;
    }
}

// Makes room for `extra` more bytes without ever leaving plaintext behind in
// a buffer the vector lets go of: growing copies into a new buffer and wipes
// the old one.
void reserveWiping(std::vector<char>& out, size_t extra) {
    const size_t needed = out.size() + extra;
    if (needed <= out.capacity()) return;
    std::vector<char> bigger;
    // At least doubles, so many small appends stay cheap: a full 100-byte buffer needing 16 more
    // grows to 200, not 116. Reserving first means assign() does not reallocate.
    bigger.reserve(std::max(needed, out.capacity() * 2));
    bigger.assign(out.begin(), out.end());
    OPENSSL_cleanse(out.data(), out.capacity());
    out.swap(bigger);
}

// Takes back what a failed step appended.
void rollBack(std::vector<char>& out, size_t size) {
    if (out.size() <= size) return;
    // Shrinking a vector leaves the bytes in its storage, so they are wiped while still inside its
    // size.
    OPENSSL_cleanse(out.data() + size, out.size() - size);
    out.resize(size);
}

void append(std::vector<char>& out, const unsigned char* bytes, size_t size) {
    reserveWiping(out, size);
    out.insert(out.end(), reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(bytes) + size);
}

}  // namespace

Crypto::Stream::Stream(uint8_t direction, std::shared_ptr<Key> key, const void* ad, size_t adSize, Log* log)
    : direction_(direction), key_(std::move(key)), log_(log) {
    failed_ = !key_ || gcmFor(key_->size()) == nullptr || (direction_ != ENCRYPT && direction_ != DECRYPT);
    // Copied because the cipher gets the associated data only in setUp(), which runs at the first
    // output or once the IV is complete; the caller's buffer may be gone by then.
    if (ad != nullptr && adSize > 0) {
        const auto* bytes = static_cast<const unsigned char*>(ad);
        ad_.assign(bytes, bytes + adSize);
    }
}

Crypto::Stream::Stream(Stream&& other) noexcept
    : failed_(other.failed_),
      finished_(other.finished_),
      direction_(other.direction_),
      key_(std::move(other.key_)),
      ctx_(other.ctx_),
      iv_(std::move(other.iv_)),
      held_(std::move(other.held_)),
      ad_(std::move(other.ad_)),
      log_(other.log_) {
    // The context is a raw pointer owned by one stream; leaving it in both would free it twice.
    // The source becomes a failed stream, so its update() and finish() return false.
    other.ctx_ = nullptr;
    other.key_.reset();
    other.failed_ = true;
}

Crypto::Stream& Crypto::Stream::operator=(Stream&& other) noexcept {
    if (this != &other) {
        // Frees the context this stream owns before the pointer is overwritten. The self-check
        // above matters because release() would otherwise destroy the state about to be moved.
        release();
        failed_ = other.failed_;
        finished_ = other.finished_;
        direction_ = other.direction_;
        key_ = std::move(other.key_);
        ctx_ = other.ctx_;
        iv_ = std::move(other.iv_);
        held_ = std::move(other.held_);
        ad_ = std::move(other.ad_);
        log_ = other.log_;
        other.ctx_ = nullptr;
        other.key_.reset();
        other.failed_ = true;
    }
    return *this;
}

Crypto::Stream::~Stream() {
    release();
}

void Crypto::Stream::release() {
    // Accepts null, so this works for streams that never started or were moved from.
    EVP_CIPHER_CTX_free(ctx_);
    ctx_ = nullptr;
    OPENSSL_cleanse(held_.data(), held_.capacity());
    held_.clear();
    iv_.clear();
    key_.reset();
}

bool Crypto::Stream::good() const {
    return key_ && !failed_ && !finished_;
}

void Crypto::Stream::fail(const char* text, uint8_t level) {
    // Nothing resets this flag except assigning another stream, so after one error each later
    // update() and finish() returns false.
    failed_ = true;
    if (log_) log_->print("CRYPTO: %s", static_cast<Log::flag_t>(level), text);
}

// Runs once per stream, when the IV is known, and needs a key, which good() has established. A
// non-null ctx_ is how update() and finish() tell that the IV has been dealt with.
bool Crypto::Stream::setUp(const unsigned char* iv) {
    const EVP_CIPHER* cipher = gcmFor(key_->size());
    const int encrypting = direction_ == ENCRYPT ? 1 : 0;
    ctx_ = EVP_CIPHER_CTX_new();
    int length = 0;
    const bool ok = ctx_ != nullptr && ad_.size() <= INT_MAX &&
                    EVP_CipherInit_ex(ctx_, cipher, nullptr, key_->data(), iv, encrypting) == 1 &&
                    EVP_CIPHER_CTX_set_padding(ctx_, 0) == 1 &&
                    (ad_.empty() || EVP_CipherUpdate(ctx_, nullptr, &length, ad_.data(), static_cast<int>(ad_.size())) == 1);
    if (!ok) fail("Stream cipher context initialization failed", Log::ERROR);
    return ok;
}

bool Crypto::Stream::drive(const unsigned char* data, uint64_t size, std::vector<char>& out) {
    while (size > 0) {
        const size_t piece = static_cast<size_t>(std::min(size, PIECE_LIMIT));
        reserveWiping(out, piece);
        const size_t at = out.size();
        out.resize(at + piece);
        int written = 0;
        if (EVP_CipherUpdate(ctx_, reinterpret_cast<unsigned char*>(out.data() + at), &written, data,
                             static_cast<int>(piece)) != 1 ||
            written != static_cast<int>(piece)) {
            fail("Stream cipher update failed", Log::ERROR);
            return false;
        }
        data += piece;
        size -= piece;
    }
    return true;
}

bool Crypto::Stream::update(const void* data, uint64_t size, std::vector<char>& out) {
    if (!good()) return false;
    if (data == nullptr || size == 0) return true;
    // Taken before the IV is appended, so a failed first piece takes the IV back too.
    const size_t start = out.size();
    try {
        const auto* bytes = static_cast<const unsigned char*>(data);
        bool ok = true;
        if (direction_ == ENCRYPT) {
            if (ctx_ == nullptr) {
                unsigned char iv[IV_SIZE];
                if (!Crypto::random(iv, sizeof iv)) {
                    fail("Error during initialization vector generation", Log::ERROR);
                    return false;
                }
                if (!setUp(iv)) return false;
                append(out, iv, sizeof iv);
            }
            ok = drive(bytes, size, out);
        } else {
            if (ctx_ == nullptr) {
                // The IV may arrive in parts: with 5 bytes collected and 20 given, 7 complete it
                // and the other 13 go on as ciphertext.
                const size_t take = static_cast<size_t>(std::min<uint64_t>(size, IV_SIZE - iv_.size()));
                iv_.insert(iv_.end(), bytes, bytes + take);
                bytes += take;
                size -= take;
                if (iv_.size() < IV_SIZE) return true;
                if (!setUp(iv_.data())) return false;
            }
            // The last 16 bytes seen may be the tag: decrypt only what lies
            // before them.
            if (held_.size() + size > TAG_SIZE) {
                // With 4 bytes held and 20 new ones, 24 - 16 = 8 can be decrypted: the 4 held,
                // then 4 new. The remaining 16 new bytes become the held ones.
                const uint64_t releasable = held_.size() + size - TAG_SIZE;
                const size_t fromHeld = static_cast<size_t>(std::min<uint64_t>(releasable, held_.size()));
                const uint64_t fromNew = releasable - fromHeld;
                // Held bytes came earlier in the ciphertext, so they must pass through the cipher
                // first.
                ok = drive(held_.data(), fromHeld, out) && drive(bytes, fromNew, out);
                if (ok) {
                    held_.erase(held_.begin(), held_.begin() + fromHeld);
                    held_.insert(held_.end(), bytes + fromNew, bytes + size);
                }
            } else {
                held_.insert(held_.end(), bytes, bytes + size);
            }
        }
        if (!ok) rollBack(out, start);
        return ok;
    } catch (const std::exception& e) {
        rollBack(out, start);
        fail(e.what(), Log::ERROR);
        return false;
    }
}

bool Crypto::Stream::finish(std::vector<char>& out) {
    if (!good()) return false;
    // Set before any work, so the stream cannot be finished twice or updated again, even if a step
    // below fails.
    finished_ = true;
    const size_t start = out.size();
    try {
        unsigned char rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        if (direction_ == ENCRYPT) {
            // No data ever came, so the IV is still missing; the result is then just IV and tag.
            if (ctx_ == nullptr) {
                unsigned char iv[IV_SIZE];
                if (!Crypto::random(iv, sizeof iv)) {
                    fail("Error during initialization vector generation", Log::ERROR);
                    return false;
                }
                if (!setUp(iv)) return false;
                append(out, iv, sizeof iv);
            }
            unsigned char tag[TAG_SIZE];
            if (EVP_EncryptFinal_ex(ctx_, rest, &written) != 1 || written != 0 ||
                EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag) != 1) {
                rollBack(out, start);
                fail("Stream cipher final failed", Log::ERROR);
                return false;
            }
            append(out, tag, sizeof tag);
            return true;
        }
        // No context means fewer than 12 bytes arrived; a short held_ means the tag is incomplete.
        if (ctx_ == nullptr || held_.size() < TAG_SIZE) {
            fail(TOO_SHORT, Log::WARNING);
            return false;
        }
        // The expected tag must be set before the final call, which compares it. On failure,
        // plaintext appended by earlier update() calls stays in `out`; Crypto::decrypt() wipes it,
        // and other callers must not use it until finish() returns true.
        if (EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, held_.data()) != 1 ||
            EVP_DecryptFinal_ex(ctx_, rest, &written) != 1 || written != 0) {
            fail("Authentication of the ciphertext failed (wrong password or damaged data)", Log::WARNING);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        rollBack(out, start);
        fail(e.what(), Log::ERROR);
        return false;
    }
}

}  // namespace orvik
