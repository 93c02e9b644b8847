#pragma once

namespace platform {

// What the game asks of the device it runs on.
struct DeviceFacts {
    enum class Os { Desktop, Android, IOS };

    Os os = Os::Desktop;
    int systemMemoryMb = 0;
    int sdkInt = 0;  // the Android API level; 0 elsewhere

    // This machine: a desktop, its physical memory.
    static DeviceFacts current();
};

}  // namespace platform
