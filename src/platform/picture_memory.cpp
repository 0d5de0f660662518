#include "platform/picture_memory.h"

#include <cstdint>
#include <cstdlib>  // before the test below: it defines __GLIBC__

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace cc {

void reservePictureMemory() {
#if defined(__GLIBC__) && defined(__linux__)
  // Room for the workers' canvases and encoding buffers and the stretched background.
  constexpr std::size_t kArea = 24u << 20;
  constexpr std::size_t kHugePage = 2u << 20;
  mallopt(M_ARENA_MAX, 1);               // workers allocate from the reserved heap too
  mallopt(M_MMAP_THRESHOLD, 32 << 20);   // pictures come from the heap, not fresh maps
  mallopt(M_TRIM_THRESHOLD, 512 << 20);  // and freed ones stay there
  void* area = std::malloc(kArea);
  if (area == nullptr) return;
  const auto first = reinterpret_cast<std::uintptr_t>(area);
  const std::uintptr_t start = (first + kHugePage - 1) & ~std::uintptr_t{kHugePage - 1};
  const std::uintptr_t end = (first + kArea) & ~std::uintptr_t{kHugePage - 1};
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  std::free(area);  // back to the top of the heap, where the next pictures are carved
#endif
}

}  // namespace cc
