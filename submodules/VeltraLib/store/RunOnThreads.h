#pragma once

// The store's one way of spreading independent pieces of work over a few
// threads for a single call (the search, its name cache, opening).

#include <cstddef>
#include <functional>
#include <string>

namespace orvik {

// Runs work(0) ... work(count - 1) on up to `threads` threads, the calling
// one among them; a thread that cannot start leaves its share to the others.
// A failed item stops the others. Gives the text of the first failure,
// empty when there was none.
std::string runOnThreads(size_t count, size_t threads, const std::function<void(size_t)>& work);

}  // namespace orvik
