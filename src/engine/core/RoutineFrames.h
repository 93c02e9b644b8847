#pragma once
#include <cstddef>

namespace engine {

// The frames of routines, kept for reuse by size: every new AI state starts a few routines, and a frame
// freed by one state is the next one's without a trip to the heap. One pool for the program, grown a block
// of frames at a time and kept to its end.
namespace routine_frames {

void* allocate(std::size_t size);
void release(void* frame, std::size_t size) noexcept;

}  // namespace routine_frames

}  // namespace engine
