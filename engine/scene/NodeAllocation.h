#pragma once

#include <cstddef>
#include <new>

// The blocks behind Node::operator new. Each thread keeps the blocks of the nodes it destroys, by size
// (a few dozen of each), and hands them to the next node of that size it makes; a block freed on another
// thread than the one that made it joins that other thread's blocks. A thread's kept blocks go back to
// malloc when it ends.
//
// Under AddressSanitizer the kept blocks are off unless a thread turns them on, so that the use of a dead
// node is reported as a use after free; when on, kept blocks are poisoned until they are handed out again.
#if defined(__SANITIZE_ADDRESS__)
#define VULD_NODE_BLOCKS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VULD_NODE_BLOCKS_ASAN 1
#endif
#endif

namespace eng::nodeblocks {

// Blocks kept for nodes of this size (sizeof) on the calling thread.
std::size_t keptBlocks(std::size_t size);
// For the calling thread; turning them off returns the kept blocks to malloc.
void setKeepingBlocks(bool keep);
bool isKeepingBlocks();

// For Node's operator new and delete, which hand and keep a block of the calling thread inline.
namespace detail {

constexpr std::size_t kLine = 64;
// Line-aligned nodes of up to 32 lines are kept, by their size in lines; others go straight back to malloc.
constexpr std::size_t kClasses = 32;

// A kept block holds the next kept block of its class.
struct KeptBlock {
    KeptBlock* next;
};

// Constant-initialised and trivially destructible, so that nodes destroyed late in the thread's (or the
// program's) exit still find it.
struct ThreadBlocks {
    KeptBlock* heads[kClasses + 1];
    // How many more blocks of each class may be kept; all zero while not keeping, and until the first
    // block is kept, when the thread's reaper (which returns the kept blocks when the thread ends) is
    // registered.
    unsigned short room[kClasses + 1];
    bool keep;
    bool reaperArmed;
};

extern __thread ThreadBlocks threadBlocks;

constexpr std::size_t classOf(std::size_t size, std::size_t align) {
    return align == kLine && size <= kClasses * kLine ? (size + kLine - 1) / kLine : 0;
}

// The whole of operator new and delete, out of line.
void* newNode(std::size_t size, std::size_t align);
void deleteNode(void* pointer) noexcept;

inline void* takeBlock(std::size_t size, std::size_t align) {
#ifndef VULD_NODE_BLOCKS_ASAN
    const std::size_t cls = classOf(size, align);
    if (KeptBlock* kept = cls ? threadBlocks.heads[cls] : nullptr) {
        threadBlocks.heads[cls] = kept->next;
        ++threadBlocks.room[cls];
        return kept;
    }
#endif
    return newNode(size, align);
}

// The distance back to the malloc block sits in the byte before the node, its class (0: not kept) in the
// one before that.
inline void giveBlock(void* pointer) noexcept {
#ifndef VULD_NODE_BLOCKS_ASAN
    if (!pointer) return;
    unsigned char* node = static_cast<unsigned char*>(pointer);
    const std::size_t cls = node[-2];
    if (cls && threadBlocks.room[cls]) {
        threadBlocks.heads[cls] = new (node) KeptBlock{threadBlocks.heads[cls]};
        --threadBlocks.room[cls];
        return;
    }
#endif
    deleteNode(pointer);
}

}  // namespace detail

}  // namespace eng::nodeblocks
