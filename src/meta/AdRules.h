#pragma once
#include <string_view>

// What the ad components share: the remote limits and the development run.
namespace AdRules {

// The remote integer of the key when present, else `absent`; never below `least`.
int remoteAtLeast(std::string_view key, int absent, int least);
// A development run on the desktop, with no ad services at all.
bool developmentRun();
// The reload delay of the first network after its n-th failure in a row: 100 x n^2 seconds.
inline float firstNetworkRetry(int failures) {
    return 100.0f * static_cast<float>(failures) * static_cast<float>(failures);
}
// The mediation network's delay after `failures` earlier failures in a row: min(120, 10 x n + 3).
inline float mediationRetry(int failures) {
    const float delay = 10.0f * static_cast<float>(failures) + 3.0f;
    return delay < 120.0f ? delay : 120.0f;
}

}  // namespace AdRules
