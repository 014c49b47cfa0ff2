#pragma once

// Where a writer that never holds its output whole hands it, piece after
// piece in order: false refuses the piece and stops the writer.

#include <cstddef>
#include <functional>

namespace orvik {

using ByteSink = std::function<bool(const char* data, size_t size)>;

}  // namespace orvik
