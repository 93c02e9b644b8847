#include "HeapCount.h"

#include <link.h>

#include <atomic>
#include <cstddef>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define K4R_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define K4R_SANITIZER_ALLOCATOR 1
#endif

#ifndef K4R_SANITIZER_ALLOCATOR

// The program's own malloc, calloc and realloc take the place of the C library's for every library in
// it; they count, then hand over to the C library's, which it exports under these names for this use.
extern "C" {
void* __libc_malloc(std::size_t size);                     // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(std::size_t count, std::size_t size);  // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* p, std::size_t size);           // NOLINT(bugprone-reserved-identifier)
}

namespace {

std::atomic<std::uint64_t> gOurs{0};
std::atomic<std::uint64_t> gBullet{0};
// Where Bullet's allocator lives: its calls to malloc return there.
std::atomic<std::uintptr_t> gBulletFrom{0};
std::atomic<std::uintptr_t> gBulletTo{0};

int findBullet(dl_phdr_info* info, std::size_t, void*) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libLinearMath")) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& h = info->dlpi_phdr[i];
        if (h.p_type != PT_LOAD || !(h.p_flags & PF_X)) continue;
        gBulletFrom = info->dlpi_addr + h.p_vaddr;
        gBulletTo = info->dlpi_addr + h.p_vaddr + h.p_memsz;
    }
    return 1;
}

void count(void* caller) {
    auto at = reinterpret_cast<std::uintptr_t>(caller);
    bool bullet =
        at >= gBulletFrom.load(std::memory_order_relaxed) && at < gBulletTo.load(std::memory_order_relaxed);
    (bullet ? gBullet : gOurs).fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    count(__builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    count(__builtin_return_address(0));
    return __libc_realloc(p, size);
}
}

bool HeapCount::counting() {
    return true;
}

HeapCount HeapCount::now() {
    if (gBulletTo == 0) dl_iterate_phdr(findBullet, nullptr);
    return {gOurs.load(std::memory_order_relaxed), gBullet.load(std::memory_order_relaxed)};
}

#else

// Replacing malloc here would bypass the sanitizer's allocator, which then meets blocks it never gave.
bool HeapCount::counting() {
    return false;
}

HeapCount HeapCount::now() {
    return {};
}

#endif
