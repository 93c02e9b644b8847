#pragma once
#include <optional>
#include <string>

namespace platform {

// What the game asks of the device it runs on.
struct DeviceFacts {
    enum class Os { Desktop, Android, IOS };
    static constexpr const char* APP_VERSION = "1.0.0";
    static constexpr const char* INSTALL_ID_KEY = "installId";

    Os os = Os::Desktop;
    int systemMemoryMb = 0;
    int sdkInt = 0;  // the Android API level; 0 elsewhere
    bool hasVibrator = false;
    std::string appVersion = APP_VERSION;

    // This machine: a desktop, its physical memory, no vibrator; or the facts a test put in its place.
    static DeviceFacts current();
    // Test seam: current() gives these until cleared with none.
    static void fake(std::optional<DeviceFacts> facts);

    // A random identifier made on first use and kept in the settings store: it names this installation,
    // never the hardware, and a new installation gets a new one.
    static std::string installationId();
};

}  // namespace platform
