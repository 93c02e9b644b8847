/*
 * Turns shared texts, shared images and gallery pictures into files in two folders under the data
 * folder. Each of the three save calls first picks a name that is not taken, then writes the bytes
 * and returns that name, or an empty string when a write fails. No state is kept between calls:
 * the next number comes from the files already in the folder.
 */
#include "platform/Sharing.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"

namespace platform {
namespace {

// Counted in bytes, not letters: 64 ASCII letters fit, but only 21 three-byte characters (63
// bytes). The number and extension are added on top.
constexpr std::size_t kMaxNameBytes = 64;

// The first "<stem><n><ext>" (n from 1, or no number when `numbered` is false and the plain name is free)
// that does not exist in the folder.
std::string freeName(std::string_view folder, const std::string& stem, std::string_view ext, bool numbered) {
    // The pieces are joined without a separator, so the folder must end in a slash, as both folder
    // constants do.
    const std::string dir(folder);
    if (!numbered && !DataFolder::exists(dir + stem + std::string(ext))) return stem + std::string(ext);
    // The plain name counts as the first: with "cat.png" and "cat-2.png" present the result is
    // "cat-3.png". The search restarts on each call, so a gap left by a deleted file is filled
    // again.
    for (int n = numbered ? 1 : 2;; ++n) {
        std::string name = stem + "-" + std::to_string(n) + std::string(ext);
        if (!DataFolder::exists(dir + name)) return name;
    }
}

bool write(std::string_view folder, const std::string& name, std::string_view bytes) {
    // freeName has already run by now, possibly before the folder existed; this is where it gets
    // created.
    if (!DataFolder::ensureFolder(folder)) {
        engine::Log::error("cannot create " + DataFolder::path(folder));
        return false;
    }
    return Files::writeAtomic(DataFolder::path(std::string(folder) + name), bytes);
}

// Only a view: the vector must outlive its use, which it does as an argument within the same call.
std::string_view bytesOf(const std::vector<std::uint8_t>& png) {
    return {reinterpret_cast<const char*>(png.data()), png.size()};
}

}  // namespace

std::string Sharing::safeFileName(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; a byte above 0x7F would then be negative, which breaks the
        // shifts below and is undefined for isalnum.
        const auto c = static_cast<unsigned char>(text[i]);
        // A whole UTF-8 sequence of another script is kept, or nothing of it.
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x6  ? 2
                                   : (c >> 4) == 0xE  ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        // Length 0 (no valid lead byte) and 1 (ASCII) both fail here, as does a sequence cut off
        // by the end of the text.
        bool whole = length > 1 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        std::string piece;
        if (whole)
            piece = std::string(text.substr(i, length));
        else if (std::isalnum(c) || c == '-' || c == '_')
            piece = std::string(1, static_cast<char>(c));
        else
            piece = "_";
        // Stops before a piece that does not fit rather than cutting it: at 63 bytes a two-byte
        // letter ends the name at 63.
        if (out.size() + piece.size() > kMaxNameBytes) break;
        out += piece;
        i += whole ? length : 1;
    }
    // Only an empty text gets "image", since any first piece fits; "..." becomes "___".
    return out.empty() ? "image" : out;
}

std::string Sharing::shareText(std::string_view chooserTitle, std::string_view text) {
    std::string name = freeName(kSharedFolder, "text", ".txt", true);
    const std::string body = std::string(chooserTitle) + "\n" + std::string(text) + "\n";
    if (!write(kSharedFolder, name, body)) return {};
    engine::Log::debug("shared a text as " + name);
    return name;
}

std::string Sharing::shareImage(const std::vector<std::uint8_t>& png, std::string_view title,
                                std::string_view desc) {
    std::string name = freeName(kSharedFolder, safeFileName(title), ".png", true);
    const std::string caption = std::string(title) + "\n" + std::string(desc) + "\n";
    // Drops the four characters of ".png", so "cat-1.png" is paired with "cat-1.txt".
    const std::string captionName = name.substr(0, name.size() - 4) + ".txt";
    if (!write(kSharedFolder, name, bytesOf(png)) || !write(kSharedFolder, captionName, caption)) return {};
    engine::Log::debug("shared an image as " + name);
    return name;
}

std::string Sharing::saveToGallery(const std::vector<std::uint8_t>& png, std::string_view name) {
    std::string file = freeName(kGalleryFolder, safeFileName(name), ".png", false);
    if (!write(kGalleryFolder, file, bytesOf(png))) return {};
    engine::Log::debug("saved to the gallery as " + file);
    return file;
}

}  // namespace platform
