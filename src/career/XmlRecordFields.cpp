/*
 * Reads element texts as numbers or booleans for the record reader; a text that fails leaves the
 * target as it was, so the default survives.
 */
#include "career/XmlRecordFields.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

template <class T>
bool readNumber(std::string_view text, T& value) {
    std::string_view s = trimmed(text);
    T parsed{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // The whole text must be used up: "12abc" stops at the "a" and is refused, as is a blank text.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

bool XmlRecordReader::readInt(std::string_view text, int& value) {
    return readNumber(text, value);
}

bool XmlRecordReader::readDouble(std::string_view text, double& value) {
    return readNumber(text, value);
}

bool XmlRecordReader::readBool(std::string_view text, bool& value) {
    std::string_view s = trimmed(text);
    // Spelling is exact, so "True" or "yes" is refused rather than read as false.
    if (s == "true" || s == "1") {
        value = true;
    } else if (s == "false" || s == "0") {
        value = false;
    } else {
        return false;
    }
    return true;
}
