#pragma once

namespace platform {

// The phone's vibrator. A desktop has none: preparing the service fails and pulses do nothing.
class Vibration {
public:
    static bool hasVibrator() { return false; }
    // False when there is no service to prepare.
    static bool init() { return hasVibrator(); }
    static void vibrate(int /*milliseconds*/) {}
};

}  // namespace platform
