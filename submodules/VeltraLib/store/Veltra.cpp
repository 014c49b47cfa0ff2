// Construction and lifetime of the store, and the small node types.

#include "store/Veltra.h"

#include "runtime/Framework.h"
#include "runtime/Log.h"

namespace orvik {

std::string Veltra::Node::fullName() const {
    return extension.empty() ? name : name + "." + extension;
}

Veltra::resume_t::~resume_t() = default;

Veltra::Veltra(Framework* framework, Log* logger)
    : fs(framework, logger),
      names(framework),
      codec(logger),
      hnsw(framework, logger),
      meta(framework, logger),
      pyxa(framework, logger),
      chrono(framework, logger),
      callbacks(logger),
      letters(letterTable()),
      fw(framework),
      log(logger) {
    meta.setMethod(Pyxa::BROTLI);
    pyxa.setCallback([this](uint64_t bytes, Pyxa::event_t event) { onBuffer(bytes, event); });
}

// Members go in reverse declaration order; no worker outlives the operation
// that started it, so there is nothing to stop here.
Veltra::~Veltra() = default;

}  // namespace orvik
