// The pictures the screens show: every one a table or a layout names is there and reads, and no layout puts
// a plain built-in shape where it names an icon.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "career/config/ItemConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/TalentsConfProxy.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/BuiltinSprites.h"

namespace {

namespace fs = std::filesystem;

bool loads(const std::string& path) {
    auto texture = engine::Texture2D::load(path);
    return texture && texture->width() > 1 && texture->height() > 1;
}

struct LayoutImage {
    std::string file;
    std::string object;  // its path from the layout's root
    std::string sprite;  // empty when the layout gives none
};

void collect(const pugi::xml_node& object, const std::string& file, const std::string& at,
             std::vector<LayoutImage>& out) {
    for (const pugi::xml_node& child : object.children()) {
        if (std::string(child.name()) == "Image")
            out.push_back({file, at, child.attribute("sprite").as_string()});
        else if (std::string(child.name()) == "Object")
            collect(child, file, at + "/" + child.attribute("name").as_string(), out);
    }
}

std::vector<LayoutImage> layoutImages() {
    std::vector<LayoutImage> out;
    const fs::path folder = fs::path(engine::Assets::root()) / "ui";
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        const pugi::xml_node root = doc.child("Object");
        collect(root, fs::relative(entry.path(), folder).string(), root.attribute("name").as_string(), out);
    }
    return out;
}

// An object's own name (the last part of its path) that says it shows a picture.
bool namesAnIcon(const std::string& objectPath) {
    std::string name = objectPath.substr(objectPath.rfind('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    for (const char* word : {"icon", "flag", "pointer"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

TEST(Pictures, EveryPictureTheTablesNameReads) {
    for (const K4RNationVO* nation : K4RNationConfProxy::instance().getNationList())
        EXPECT_TRUE(loads(nation->icon())) << nation->name << ": " << nation->icon();
    for (const ItemVO* item : ItemConfProxy::instance().itemList())
        EXPECT_TRUE(loads(item->iconPath())) << item->iconPath();
    for (const TalentVO* talent : TalentsConfProxy::instance().talentsList())
        EXPECT_TRUE(loads(talent->iconPath())) << talent->iconPath();
}

TEST(Pictures, EveryPictureALayoutNamesReads) {
    const std::vector<LayoutImage> images = layoutImages();
    ASSERT_FALSE(images.empty());
    for (const LayoutImage& image : images) {
        if (image.sprite.empty()) continue;
        const std::string_view prefix = engine::BuiltinSprites::kPrefix;
        if (image.sprite.starts_with(prefix))
            EXPECT_TRUE(engine::BuiltinSprites::make(image.sprite.substr(prefix.size())))
                << image.file << " " << image.object << ": " << image.sprite;
        else
            EXPECT_TRUE(loads(image.sprite)) << image.file << " " << image.object << ": " << image.sprite;
    }
}

// The game's screens, that is: the toolkit's own developer layouts (ui/dev) show its built-in sprites.
TEST(Pictures, NoLayoutShowsABuiltInShapeWhereItNamesAnIcon) {
    for (const LayoutImage& image : layoutImages()) {
        if (image.file.starts_with("dev/") || !namesAnIcon(image.object)) continue;
        EXPECT_FALSE(image.sprite.starts_with(engine::BuiltinSprites::kPrefix))
            << image.file << " " << image.object << " shows " << image.sprite;
    }
}

}  // namespace
