#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Local stand-ins for the phone's share sheet and photo gallery: what is shared becomes files in the
// data folder's "shared/" and what is saved to the gallery a PNG in "gallery/", written atomically.
// Each returns the file's name (under its folder), or empty when it could not be written (logged).
class Sharing {
public:
    static constexpr std::string_view kSharedFolder = "/shared/";
    static constexpr std::string_view kGalleryFolder = "/gallery/";

    // "text-<n>.txt": the chooser's title on the first line, then the text.
    static std::string shareText(std::string_view chooserTitle, std::string_view text);
    // "<title>-<n>.png" and the same name with ".txt" holding the title and the description.
    static std::string shareImage(const std::vector<std::uint8_t>& png, std::string_view title,
                                  std::string_view desc);
    // "<name>.png" ("<name>-2.png", ... when taken).
    static std::string saveToGallery(const std::vector<std::uint8_t>& png, std::string_view name);

    // A file name from any text: letters of any script, digits, '-' and '_' kept, every other character
    // (separators, dots, controls, blanks) made '_', at most 64 bytes; "image" for nothing left.
    static std::string safeFileName(std::string_view text);
};

}  // namespace platform
