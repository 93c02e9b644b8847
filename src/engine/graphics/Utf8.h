#pragma once
#include <string_view>
#include <vector>

namespace engine {

// Code points of a UTF-8 text; a malformed sequence becomes one U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace engine
