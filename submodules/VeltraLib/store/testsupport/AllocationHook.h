#pragma once

// Replaces the program's operator new and delete so that a test can watch or
// refuse allocations: `beforeAllocation`, while set, sees each size first and
// may throw std::bad_alloc. Rule: included by one file of a test program only
// (the replacements are the program's own).

#include <cstdlib>
#include <new>

namespace orvik::testsupport {
inline void (*beforeAllocation)(size_t size) = nullptr;
}  // namespace orvik::testsupport

namespace orvik::testsupport::detail {
inline void* allocate(size_t size) {
    if (auto hook = beforeAllocation) hook(size);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
}  // namespace orvik::testsupport::detail

void* operator new(size_t size) { return orvik::testsupport::detail::allocate(size); }
void* operator new[](size_t size) { return orvik::testsupport::detail::allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
