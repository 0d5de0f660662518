/*
 * Checks for address-space room by mapping an anonymous private region without reserving swap,
 * then unmapping it.
 */
#include "render/memory_room.h"

#include <sys/mman.h>

namespace cc {

bool memoryToSpare(qint64 bytes) {
  // Zero or negative sizes always pass.
  if (bytes <= 0) return true;
  void* room = ::mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  ::munmap(room, static_cast<size_t>(bytes));
  return true;
}

}  // namespace cc
