#pragma once
#include <string>
#include <string_view>

namespace engine {

// Upper case of a UTF-8 text by the rules of a language (a code such as "en", "tr", "de"): Latin with its
// accented letters (full-width ones too), Greek and Cyrillic; "ß" becomes "SS" and the Latin ligatures
// their letters; in Turkish and Azerbaijani "i" becomes "İ" and "ı" becomes "I". Scripts without case
// (Chinese, Japanese, Korean) stay as they are.
std::string toUpper(std::string_view text, std::string_view language = {});

}  // namespace engine
