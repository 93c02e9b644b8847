#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/TextMesh.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// A text in the object's rectangle: wrapped at its width (unless wrapping is off), aligned by the
// anchor, in the colour (or its rich-text tags' colours). The default font covers Latin (Turkish
// included), Greek, Cyrillic and CJK. Lines that do not fit the height still show.
class Text final : public Graphic {
public:
    TextAnchor alignment = TextAnchor::UpperLeft;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    float fontSize() const { return settings_.fontSize; }
    void setFontSize(float size);
    float lineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing);
    bool richText() const { return settings_.richText; }
    void setRichText(bool on);
    bool wrap() const { return settings_.wrap; }
    void setWrap(bool on);
    // Null: the default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);

    // The lines as drawn at the rectangle's present width.
    const TextLayout& layout();
    // The bounds of the glyphs as drawn, in the rectangle's local space; zero-sized without any.
    Rect inkRect();

    std::shared_ptr<Texture2D> mainTexture() const override;
    void populate(UiMeshBuilder& out) override;
    // Width: the widest line unwrapped; height: the lines at the present width.
    float preferredSize(int axis) override;

private:
    Font* activeFont() const;
    // Where a line's left end and baseline fall in the rectangle, by the alignment.
    Vector2 lineOrigin(const TextLayout& l, const Rect& r, std::uint32_t line) const;
    void changed();

    std::string text_;
    std::shared_ptr<Font> font_;
    TextLayout::Settings settings_;
    TextLayout layout_;
    bool dirty_ = true;
    float laidWidth_ = -1.0f;
    float unwrappedWidth_ = -1.0f;
};

}  // namespace engine
