#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The frame laid over the scene for the instant a screenshot is captured, so that the picture carries
// it; its caller destroys its object after the capture.
class ScreenShotFrame : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/replay/ScreenShotFrame";
    static ScreenShotFrame* create();
};

// The screenshot's preview: the picture with a flash and a tilt, sharing it (50 coins the first time
// on this installation) and saving it to the gallery, both after the storage permission. It owns the
// picture until it closes.
class SaveScreenShotView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/replay/SaveScreenShotView";
    static constexpr int SHARE_AWARD = 50;

    static SaveScreenShotView* create(std::shared_ptr<engine::Texture2D> tex, std::function<void()> callBack);

    std::shared_ptr<engine::Texture2D> tex;
    engine::Ref<engine::Image> screnshotImg;
    engine::Ref<engine::GameObject> ss;
    engine::Ref<engine::Image> splash;
    engine::Ref<engine::GameObject> awardCoinObj;

    void share();
    void saveLocal();
    void Close();
    // The stand-in callers' name for the close button.
    void clickClose() { Close(); }

    void awake() override;
    void start() override;

private:
    void shareAward();

    std::function<void()> callBack;
};
