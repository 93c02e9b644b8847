#pragma once
#include <array>
#include <string>

namespace lookgen {

// The text of a material asset, property by property in the order given.
class MaterialText {
public:
    explicit MaterialText(const std::string& shader, bool transparent = false);
    MaterialText& color(const std::string& name, std::array<float, 4> rgba);
    MaterialText& number(const std::string& name, float value);
    MaterialText& whole(const std::string& name, int value);
    MaterialText& texture(const std::string& name, const std::string& path, const std::string& filter = "",
                          const std::string& wrap = "", std::array<float, 2> scale = {1, 1});
    std::string text() const { return body_ + "</material>\n"; }

private:
    std::string body_;
};

}  // namespace lookgen
