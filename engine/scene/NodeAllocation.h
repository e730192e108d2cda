#pragma once

#include <cstddef>

// The blocks behind Node::operator new. Each thread keeps the blocks of the nodes it destroys, by size
// (a few dozen of each), and hands them to the next node of that size it makes; a block freed on another
// thread than the one that made it joins that other thread's blocks. A thread's kept blocks go back to
// malloc when it ends.
//
// Under AddressSanitizer the kept blocks are off unless a thread turns them on, so that the use of a dead
// node is reported as a use after free; when on, kept blocks are poisoned until they are handed out again.
namespace eng::nodeblocks {

// Blocks kept for nodes of this size (sizeof) on the calling thread.
std::size_t keptBlocks(std::size_t size);
// For the calling thread; turning them off returns the kept blocks to malloc.
void setKeepingBlocks(bool keep);
bool isKeepingBlocks();

}  // namespace eng::nodeblocks
