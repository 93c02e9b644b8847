/*
 * Declares one cell class for each customisation choice on top of a common base. The base runs
 * refresh, marking and clicks, and asks the concrete class for the career option to compare with,
 * the picture to draw and the page call to make. A new kind of cell therefore supplies those
 * three, plus its own value when its data is not an int.
 */
#pragma once
#include "ui/career/CustomChoice.h"
#include "ui/framework/ARender.h"

// A customisation cell: marked ("choosed") while its value is the career's, its picture drawn from its
// value, and a click chooses that value on its page.
class CustomRender : public ARender {
public:
    // Name of the child object switched on and off as the mark; the cell looks it up by this name.
    static constexpr const char* MARK = "choosed";

    void refreshView() override;
    void onSelect() override;
    void onDisSelect() override;
    void onClickRender() override;

    // The value the cell offers; -1 before it has data.
    virtual int value() const;

protected:
    // The career setting whose current value decides whether the cell is marked.
    virtual const CustomOption& option() const = 0;
    virtual void drawPicture() = 0;
    // Called from a click, and only with a value of 0 or more.
    virtual void choose(int v) = 0;
    void tint();
    void showSpriteOf(const char* prefix);
    void showNumber();
};

class CustomSkinRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::SKIN; }
    void drawPicture() override { tint(); }
    void choose(int v) override;

public:
    // Overridden because the data is a SkinColorVO, which the base's int reading does not cover.
    int value() const override;
};

class CustomNumberRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::NUMBER; }
    void drawPicture() override { showNumber(); }
    void choose(int v) override;
};

class CustomHairStyleRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::HAIR_STYLE; }
    void drawPicture() override { showSpriteOf("icons/head/"); }
    void choose(int v) override;
};

class CustomHairColorRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::HAIR_COLOR; }
    void drawPicture() override { tint(); }
    void choose(int v) override;

public:
    int value() const override;
};

class CustomBeardStyleRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::BEARD; }
    void drawPicture() override { showSpriteOf("icons/beard/"); }
    void choose(int v) override;
};

class CustomKitRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::KIT; }
    void drawPicture() override { showSpriteOf("kitIcons/"); }
    void choose(int v) override;
};

class CustomShoesRender : public CustomRender {
    const CustomOption& option() const override { return custom_options::SHOES; }
    void drawPicture() override { tint(); }
    void choose(int v) override;

public:
    int value() const override;
};
