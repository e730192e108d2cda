/*
 * Replaces the global operator new and delete so that allocations can be counted. Every form of
 * new shown here goes through one of two helpers, which count and then take memory from the C
 * heap; every delete gives it back with free().
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock and keeps other threads' allocations out of a measurement.
thread_local std::size_t t_allocations = 0;

void* allocate(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, but operator new must not, so one byte is asked for.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    ++t_allocations;
    const std::size_t align = static_cast<std::size_t>(alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 40 bytes at 32 become
    // 64. Size 0 stays 0 and is replaced by one whole alignment unit below.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded ? rounded : align)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace benchsupport {

std::size_t allocationsOnThisThread() {
    return t_allocations;
}

}  // namespace benchsupport

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
// Memory from aligned_alloc is also returned with free(), so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
