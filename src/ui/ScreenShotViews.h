#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Texture2D.h"
#include "ui/StandInView.h"

// The frame drawn round the picture while a screenshot is taken; its caller destroys its object.
class ScreenShotFrame : public engine::Component {
public:
    static ScreenShotFrame* create();
};

// Offers to save or share a screenshot. A stand-in: S saves it to the gallery, Return (or a tap)
// closes; its callback runs when it closes.
class SaveScreenShotView : public StandInView {
public:
    static SaveScreenShotView* create(std::shared_ptr<engine::Texture2D> tex, std::function<void()> callBack);

    std::shared_ptr<engine::Texture2D> tex;
    // Saves the picture to the gallery (the share stand-in's folder).
    bool save();
    void clickClose();

protected:
    void readKeys() override;

private:
    std::function<void()> _callBack;
};
