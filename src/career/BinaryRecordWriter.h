#pragma once
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "career/RecordFields.h"
#include "career/RecordLimits.h"

// Wire types of the tagged record format. Every field is written as its key (tag << 3 | wire type)
// and a payload; blocks (texts, records, lists) carry a 4-byte length, so a reader can skip what it
// does not know and bound what it reads.
enum class RecordWire : std::uint8_t { VARINT = 0, FIXED64 = 1, BLOCK = 2 };

// Writes one record's fields, as its field visitor lists them, in the tagged binary format. A list or a
// text beyond RecordLimits is refused: the writer stops and refusal() says what was too large.
class BinaryRecordWriter {
public:
    explicit BinaryRecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // False when a part of the record is beyond the limits; the bytes written are then of no use.
    template <FieldRecord R>
    bool writeBody(const R& record) {
        R::fields(*this, record);
        return refusal_.empty();
    }
    const std::string& refusal() const { return refusal_; }

    void field(int tag, const char*, const int& value) {
        key(tag, RecordWire::VARINT);
        element(value);
    }
    void field(int tag, const char*, const bool& value) {
        key(tag, RecordWire::VARINT);
        varint(value ? 1 : 0);
    }
    void field(int tag, const char*, const double& value) {
        key(tag, RecordWire::FIXED64);
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void field(int tag, const char* name, const std::string& value) {
        if (!fits(name, value)) return;
        key(tag, RecordWire::BLOCK);
        element(value);
    }
    template <FieldRecord R>
    void field(int tag, const char*, const R& record) {
        key(tag, RecordWire::BLOCK);
        element(record);
    }
    // An absent record is not written: a reader keeps it absent.
    template <class T>
    void field(int tag, const char* name, const std::optional<T>& value) {
        if (value) field(tag, name, *value);
    }
    template <class T>
    void field(int tag, const char* name, const std::vector<T>& list) {
        if (!refusal_.empty()) return;
        if (list.size() > RecordLimits::MAX_LIST_COUNT) {
            refuse(name, std::to_string(list.size()) + " items");
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            for (const std::string& text : list) {
                if (!fits(name, text)) return;
            }
        }
        key(tag, RecordWire::BLOCK);
        const std::size_t at = beginBlock();
        varint(list.size());
        for (const T& item : list)
            element(item);
        endBlock(at);
    }

private:
    bool fits(const char* name, const std::string& text) {
        if (!refusal_.empty()) return false;
        if (text.size() <= RecordLimits::MAX_TEXT_BYTES) return true;
        refuse(name, "a text of " + std::to_string(text.size()) + " bytes");
        return false;
    }
    void refuse(const char* name, const std::string& what) {
        refusal_ = std::string(name) + " holds " + what;
    }

    void element(const int& value) {
        // Zigzag, so that small negative numbers stay short.
        const auto v = static_cast<std::uint32_t>(value);
        varint((v << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
    }
    void element(const std::string& text) {
        const std::size_t at = beginBlock();
        out_.insert(out_.end(), text.begin(), text.end());
        endBlock(at);
    }
    template <FieldRecord R>
    void element(const R& record) {
        const std::size_t at = beginBlock();
        R::fields(*this, record);
        endBlock(at);
    }

    void key(int tag, RecordWire wire) {
        varint((static_cast<std::uint64_t>(tag) << 3) | static_cast<std::uint64_t>(wire));
    }
    void varint(std::uint64_t value) {
        while (value >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(value));
    }
    std::size_t beginBlock() {
        const std::size_t at = out_.size();
        out_.insert(out_.end(), 4, 0);
        return at;
    }
    void endBlock(std::size_t at) {
        const auto length = static_cast<std::uint32_t>(out_.size() - at - 4);
        for (int i = 0; i < 4; ++i)
            out_[at + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }

    std::vector<std::uint8_t>& out_;
    std::string refusal_;  // the first part beyond the limits
};
