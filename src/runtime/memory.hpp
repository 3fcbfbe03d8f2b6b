#pragma once
// How the program's memory goes back to the system. The game's largest blocks are rasters of some
// hundred kilobytes to tens of megabytes, made and freed as screens come and go; left to itself the C
// library's allocator raises its threshold for mapping blocks apart to the largest one freed, after which
// such blocks come from its heap, and the heap keeps what they leave behind in pieces it cannot hand
// back. The runtime sets this up once it starts and calls for the return after a screen was left.

namespace rt {

// Large blocks are mapped apart, so that freeing one gives its memory back at once.
void keepLargeBlocksApart();
// Hands back to the system what the heap holds free, once a screen was left.
void returnFreedMemory();

}  // namespace rt
