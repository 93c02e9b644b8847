#pragma once
#include <cstddef>

namespace engine {

// The frames of routines, kept for reuse by size: every new AI state starts a few routines, and a frame
// freed by one state is the next one's without a trip to the heap. Each thread keeps its own.
namespace routine_frames {

void* allocate(std::size_t size);
void release(void* frame, std::size_t size) noexcept;

}  // namespace routine_frames

}  // namespace engine
