#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "career/BinaryRecordWriter.h"
#include "career/RecordFields.h"
#include "career/RecordLimits.h"

// Reads one record of the tagged binary format into a record that holds its defaults. Bytes from disk are
// outside input: every length and count is checked against what is left, a field of the wrong type or a
// number out of range fails the whole read, and unknown tags are skipped. Fields a text lacks keep their
// defaults, so records written before a field existed still read.
class BinaryRecordReader {
public:
    static constexpr std::size_t MAX_LIST_COUNT = RecordLimits::MAX_LIST_COUNT;
    static constexpr std::size_t MAX_TEXT_BYTES = RecordLimits::MAX_TEXT_BYTES;

    BinaryRecordReader(const std::uint8_t* begin, const std::uint8_t* end) : p_(begin), end_(end) {}

    // False when the bytes are not a body of that record.
    template <FieldRecord R>
    bool readBody(R& record) {
        while (p_ < end_) {
            std::uint64_t key = 0;
            if (!varint(key)) return false;
            const std::uint64_t tag = key >> 3;
            if (tag == 0 || tag > std::numeric_limits<int>::max()) return false;
            wantedTag_ = static_cast<int>(tag);
            wire_ = static_cast<std::uint8_t>(key & 7);
            found_ = false;
            ok_ = true;
            R::fields(*this, record);
            if (!found_ && !skip()) return false;
            if (!ok_) return false;
        }
        return true;
    }

    // The field visitor's call: only the field of the tag just read takes the payload.
    template <class T>
    void field(int tag, const char*, T& value) {
        if (tag != wantedTag_ || found_) return;
        found_ = true;
        ok_ = read(value);
    }

private:
    bool isWire(RecordWire wire) const { return wire_ == static_cast<std::uint8_t>(wire); }

    bool read(int& value) { return isWire(RecordWire::VARINT) && element(value); }
    bool read(bool& value) {
        std::uint64_t v = 0;
        if (!isWire(RecordWire::VARINT) || !varint(v) || v > 1) return false;
        value = v == 1;
        return true;
    }
    bool read(double& value) {
        if (!isWire(RecordWire::FIXED64) || end_ - p_ < 8) return false;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        value = std::bit_cast<double>(bits);
        return true;
    }
    bool read(std::string& value) { return isWire(RecordWire::BLOCK) && element(value); }
    template <FieldRecord R>
    bool read(R& record) {
        return isWire(RecordWire::BLOCK) && element(record);
    }
    template <class T>
    bool read(std::optional<T>& value) {
        value.emplace();
        return read(*value);
    }
    template <class T>
    bool read(std::vector<T>& list) {
        const std::uint8_t* blockEnd = nullptr;
        if (!isWire(RecordWire::BLOCK) || !block(blockEnd)) return false;
        BinaryRecordReader items(p_, blockEnd);
        std::uint64_t count = 0;
        // Every item takes at least one byte, which bounds the count by the block's size.
        if (!items.varint(count) || count > MAX_LIST_COUNT ||
            count > static_cast<std::uint64_t>(blockEnd - items.p_)) {
            return false;
        }
        list.clear();
        list.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            if (!items.element(list.emplace_back())) return false;
        }
        if (items.p_ != blockEnd) return false;
        p_ = blockEnd;
        return true;
    }

    bool element(int& value) {
        std::uint64_t v = 0;
        if (!varint(v) || v > std::numeric_limits<std::uint32_t>::max()) return false;
        const auto z = static_cast<std::uint32_t>(v);
        value = static_cast<int>((z >> 1) ^ (0u - (z & 1u)));
        return true;
    }
    bool element(std::string& text) {
        const std::uint8_t* blockEnd = nullptr;
        if (!block(blockEnd) || static_cast<std::size_t>(blockEnd - p_) > MAX_TEXT_BYTES) return false;
        text.assign(p_, blockEnd);
        p_ = blockEnd;
        return true;
    }
    template <FieldRecord R>
    bool element(R& record) {
        const std::uint8_t* blockEnd = nullptr;
        if (!block(blockEnd)) return false;
        BinaryRecordReader body(p_, blockEnd);
        if (!body.readBody(record)) return false;
        p_ = blockEnd;
        return true;
    }

    // A block's 4-byte length, which must fit in what is left.
    bool block(const std::uint8_t*& blockEnd) {
        if (end_ - p_ < 4) return false;
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i)
            length |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        if (length > static_cast<std::uint64_t>(end_ - p_)) return false;
        blockEnd = p_ + length;
        return true;
    }
    bool varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ == end_) return false;
            const std::uint8_t byte = *p_++;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return shift < 63 || byte <= 1;
        }
        return false;
    }
    bool skip() {
        std::uint64_t ignored = 0;
        const std::uint8_t* blockEnd = nullptr;
        switch (static_cast<RecordWire>(wire_)) {
            case RecordWire::VARINT:
                return varint(ignored);
            case RecordWire::FIXED64:
                if (end_ - p_ < 8) return false;
                p_ += 8;
                return true;
            case RecordWire::BLOCK:
                if (!block(blockEnd)) return false;
                p_ = blockEnd;
                return true;
        }
        return false;
    }

    const std::uint8_t* p_;
    const std::uint8_t* end_;
    int wantedTag_ = 0;
    std::uint8_t wire_ = 0;
    bool found_ = false;
    bool ok_ = true;
};
