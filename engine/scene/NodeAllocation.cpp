#include "engine/scene/NodeAllocation.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/scene/Node.h"

#ifdef VULD_NODE_BLOCKS_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace eng {

namespace {

using nodeblocks::detail::classOf;
using nodeblocks::detail::KeptBlock;
using nodeblocks::detail::kClasses;
using nodeblocks::detail::kLine;
using nodeblocks::detail::ThreadBlocks;
using nodeblocks::detail::threadBlocks;

constexpr unsigned kKeptPerClass = 64;
#ifdef VULD_NODE_BLOCKS_ASAN
constexpr bool kKeepByDefault = false;
#else
constexpr bool kKeepByDefault = true;
#endif

void poison(void* node, std::size_t cls) {
#ifdef VULD_NODE_BLOCKS_ASAN
    ASAN_POISON_MEMORY_REGION(node, cls * kLine);
#else
    (void)node;
    (void)cls;
#endif
}

void unpoison(void* node, std::size_t cls) {
#ifdef VULD_NODE_BLOCKS_ASAN
    ASAN_UNPOISON_MEMORY_REGION(node, cls * kLine);
#else
    (void)node;
    (void)cls;
#endif
}

// The distance back to the malloc block sits in the byte before the node, its class (0: not kept) in the
// one before that.
void freeBlock(unsigned char* node) {
    std::free(node - node[-1]);
}

void freeKept(ThreadBlocks& blocks) {
    for (std::size_t cls = 1; cls <= kClasses; ++cls) {
        KeptBlock* kept = blocks.heads[cls];
        while (kept) {
            unpoison(kept, cls);
            KeptBlock* next = kept->next;
            freeBlock(reinterpret_cast<unsigned char*>(kept));
            kept = next;
        }
        blocks.heads[cls] = nullptr;
        blocks.room[cls] = 0;
    }
}

std::size_t countKept(const ThreadBlocks& blocks, std::size_t cls) {
    std::size_t count = 0;
    for (KeptBlock* kept = blocks.heads[cls]; kept; ++count) {
        unpoison(kept, cls);
        KeptBlock* next = kept->next;
        poison(kept, cls);
        kept = next;
    }
    return count;
}

// Room for every class once the reaper is registered; none while not keeping.
void setRoom(ThreadBlocks& blocks) {
    for (std::size_t cls = 1; cls <= kClasses; ++cls) {
        const std::size_t room = blocks.keep && blocks.reaperArmed ? kKeptPerClass - countKept(blocks, cls) : 0;
        blocks.room[cls] = static_cast<unsigned short>(room);
    }
}

struct Reaper {
    ~Reaper() {
        threadBlocks.keep = false;
        freeKept(threadBlocks);
    }
};

// The first block a thread would keep.
bool armReaper(ThreadBlocks& blocks) {
    if (!blocks.keep) return false;
    static thread_local Reaper reaper;
    (void)reaper;
    blocks.reaperArmed = true;
    setRoom(blocks);
    return true;
}

void keep(ThreadBlocks& blocks, unsigned char* node, std::size_t cls) {
    blocks.heads[cls] = new (node) KeptBlock{blocks.heads[cls]};
    --blocks.room[cls];
    poison(node, cls);
}

// Out of line, so that reusing and keeping blocks stay short leaf calls.
[[gnu::noinline]] void* newBlock(std::size_t size, std::size_t align, std::size_t cls) {
    // A kept block may serve any node of its class later.
    if (cls) size = cls * kLine;
    // malloc's own alignment (16) keeps the distance to the node at least 16, so it is never zero, leaves
    // room for the class byte and fits a byte for lines up to 128.
    if (align > 128) throw std::bad_alloc();
    unsigned char* block = static_cast<unsigned char*>(std::malloc(size + align));
    if (!block) throw std::bad_alloc();
    const std::size_t offset = align - (reinterpret_cast<std::uintptr_t>(block) & (align - 1));
    unsigned char* node = block + offset;
    node[-1] = static_cast<unsigned char>(offset);
    node[-2] = static_cast<unsigned char>(cls);
    return node;
}

[[gnu::noinline]] void keepOrFree(unsigned char* node, std::size_t cls) {
    ThreadBlocks& blocks = threadBlocks;
    if (cls && !blocks.reaperArmed && armReaper(blocks) && blocks.room[cls])
        keep(blocks, node, cls);
    else
        freeBlock(node);
}

}  // namespace

__thread ThreadBlocks nodeblocks::detail::threadBlocks = {{}, {}, kKeepByDefault, false};

void* nodeblocks::detail::newNode(std::size_t size, std::size_t align) {
    const std::size_t cls = classOf(size, align);
    ThreadBlocks& blocks = threadBlocks;
    if (KeptBlock* kept = cls ? blocks.heads[cls] : nullptr) {
        unpoison(kept, cls);
        blocks.heads[cls] = kept->next;
        ++blocks.room[cls];
        return kept;
    }
    return newBlock(size, align, cls);
}

void nodeblocks::detail::deleteNode(void* pointer) noexcept {
    if (!pointer) return;
    unsigned char* node = static_cast<unsigned char*>(pointer);
    const std::size_t cls = node[-2];
    ThreadBlocks& blocks = threadBlocks;
    if (cls && blocks.room[cls])
        keep(blocks, node, cls);
    else
        keepOrFree(node, cls);
}

namespace nodeblocks {
std::size_t keptBlocks(std::size_t size) {
    const std::size_t cls = classOf(size, kLine);
    return cls ? countKept(threadBlocks, cls) : 0;
}

void setKeepingBlocks(bool keep) {
    ThreadBlocks& blocks = threadBlocks;
    blocks.keep = keep;
    if (!keep) freeKept(blocks);
    setRoom(blocks);
}

bool isKeepingBlocks() {
    return threadBlocks.keep;
}

}  // namespace nodeblocks

}  // namespace eng
