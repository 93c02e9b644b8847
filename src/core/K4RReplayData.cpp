#include "core/K4RReplayData.h"

#include <utility>

#include "platform/BackgroundThreads.h"

K4RReplayData::~K4RReplayData() {
    // A snapshot's frames live on in the recording: only frames this record alone holds cost anything.
    std::size_t alone = 0;
    for (const FramePtr& frame : frames)
        alone += frame.use_count() == 1 ? 1 : 0;
    if (alone < FRAMES_FREED_APART) return;
    // Frames are never changed once recorded, so another thread may drop the last hold on them. Without
    // a thread to spare (or once the game quits) they are freed here, as a short record's are.
    platform::BackgroundThreads::start([doomed = std::move(frames)]() mutable { doomed.clear(); });
}
