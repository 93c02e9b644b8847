#include "platform/DeviceFacts.h"

#include <unistd.h>

namespace platform {

DeviceFacts DeviceFacts::current() {
    DeviceFacts facts;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        facts.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024LL));
    return facts;
}

}  // namespace platform
