#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>

// One recording's memory for its frames: blocks taken as the recording grows, never moved, all given back
// together once the last frame made here is gone. A kick frame's records then cost no heap allocation of
// their own (a block holds some sixty frames of a full field), and the store costs nothing before its first
// frame.
//
// Its frames may be dropped on any thread while it hands out more on the game's: giving back does nothing.
// The blocks of a store that is gone are kept for the next recording's (up to a whole recording's worth),
// so a new kick writes into memory already in use instead of fresh pages.
class ReplayFrameStore final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t BLOCK = std::size_t{1024} * 1024;
    static constexpr std::size_t SPARE_BLOCKS = 16;

    ReplayFrameStore() = default;
    ReplayFrameStore(const ReplayFrameStore&) = delete;
    ReplayFrameStore& operator=(const ReplayFrameStore&) = delete;
    ~ReplayFrameStore() override;

    std::size_t blocks() const { return _blocks; }
    // Blocks kept for the next store; tests drop them.
    static std::size_t spareBlocks();
    static void dropSpareBlocks();

    // For std::allocate_shared: what it makes keeps the store.
    template <class T>
    struct Allocator {
        using value_type = T;
        std::shared_ptr<ReplayFrameStore> store;

        Allocator(std::shared_ptr<ReplayFrameStore> s) : store(std::move(s)) {}
        template <class U>
        Allocator(const Allocator<U>& o) : store(o.store) {}
        T* allocate(std::size_t n) { return static_cast<T*>(store->allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T*, std::size_t) noexcept {}
        template <class U>
        bool operator==(const Allocator<U>& o) const {
            return store == o.store;
        }
    };

private:
    struct Block {
        Block* previous;
        std::size_t size;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
    // A block of its own for what would not fit a quarter of a block.
    void* alone(std::size_t bytes, std::size_t alignment);

    Block* _last = nullptr;
    std::byte* _at = nullptr;
    std::byte* _end = nullptr;
    std::size_t _blocks = 0;
};
