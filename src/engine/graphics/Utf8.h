#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code points of a UTF-8 text; a malformed sequence becomes one U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);

// The code point at text[i], moving i past it; a malformed sequence gives U+FFFD and moves one byte.
// Nothing is allocated, so text can be walked every frame.
char32_t nextCodepoint(std::string_view text, std::size_t& i);

void appendUtf8(std::string& out, char32_t codepoint);

}  // namespace engine
