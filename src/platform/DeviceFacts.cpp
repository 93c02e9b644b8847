/*
 * Reports facts about the machine and keeps an identifier for this installation. current() returns
 * the faked facts whole when there are any, and otherwise measures again on each call.
 * installationId() takes its value from the settings store, creating it there when needed.
 */
#include "platform/DeviceFacts.h"

#include <unistd.h>

#include <random>

#include "platform/SettingsStore.h"
#include "platform/Vibration.h"

namespace platform {

namespace {

std::optional<DeviceFacts>& faked() {
    static std::optional<DeviceFacts> facts;
    return facts;
}

// Two digits for each byte, the high four bits first, so 0x3a gives "3a".
std::string randomHex(int bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string out;
    out.reserve(static_cast<std::size_t>(bytes) * 2);
    for (int i = 0; i < bytes; ++i) {
        const unsigned b = source() & 0xffu;
        out += kDigits[b >> 4];
        out += kDigits[b & 0xfu];
    }
    return out;
}

}  // namespace

DeviceFacts DeviceFacts::current() {
    if (faked()) return *faked();
    DeviceFacts facts;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf() gives -1 for an unknown value, and the memory then stays 0. The product is taken
    // in long long: 2097152 pages of 4096 bytes give 8192 MB.
    if (pages > 0 && pageSize > 0)
        facts.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
    facts.hasVibrator = Vibration::hasVibrator();
    return facts;
}

void DeviceFacts::fake(std::optional<DeviceFacts> facts) {
    faked() = std::move(facts);
}

std::string DeviceFacts::installationId() {
    SettingsStore& store = SettingsStore::shared();
    std::string id = store.getString(INSTALL_ID_KEY);
    // 16 bytes make 32 hex digits. A stored value of another length, a missing one included, is
    // replaced by a new identifier.
    if (id.size() == 32) return id;
    id = randomHex(16);
    store.setString(INSTALL_ID_KEY, id);
    return id;
}

}  // namespace platform
