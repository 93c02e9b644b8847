#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

// A short list taken as a snapshot (an object's children or components before their hooks run, which may
// change the real ones): up to N stay inline, so the usual handful costs no allocation.
template <class T, std::size_t N>
class InlineList {
public:
    InlineList() = default;
    template <class Range>
    explicit InlineList(const Range& range) {
        for (const T& t : range)
            push_back(t);
    }

    void push_back(const T& t) {
        if (count_ < N) {
            small_[count_] = t;
        } else {
            if (more_.empty()) more_.assign(small_.begin(), small_.end());
            more_.push_back(t);
        }
        ++count_;
    }
    const T* begin() const { return count_ > N ? more_.data() : small_.data(); }
    const T* end() const { return begin() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    std::array<T, N> small_{};
    std::vector<T> more_;
    std::size_t count_ = 0;
};

}  // namespace engine
