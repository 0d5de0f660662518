// Process set-up for programs that handle pictures of a few megabytes: memory that is cheap
// to touch.
#pragma once

namespace cc {

// Every picture here is a few megabytes (a canvas, an encoded file), and on a virtual
// machine each fresh 4 KiB page costs a trap into the host: for twelve months those traps
// cost more than the drawing. Call once, before any thread starts. It keeps every thread
// on the one heap, keeps freed pictures there for reuse, and asks the kernel for 2 MiB
// pages in the part of the heap the pictures will take. Where the C library or kernel
// offers none of this it does nothing; correctness never depends on it.
void reservePictureMemory();

}  // namespace cc
