/*
 * Builds the screenshot frame and runs the preview that shares or saves a captured picture. create
 * hands over the picture and the callback, awake looks up the layout's parts, and start plays the
 * opening effects. Sharing and saving both wait for a permission answer, and closing drops the
 * picture, so each checks it again when the answer comes. The layout's parts may be absent, and
 * the code then skips what needs them.
 */
#include "ui/ScreenShotViews.h"

#include <utility>

#include "career/Cookie.h"
#include "career/K4RCoinUtil.h"
#include "core/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Sharing.h"
#include "services/AM.h"
#include "services/LM.h"
#include "services/SimpleStoragePermission.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/UiLayouts.h"

namespace {

// Gives null when the path finds nothing, so callers test the result before asking for a
// component.
engine::GameObject* child(const engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

ScreenShotFrame* ScreenShotFrame::create() {
    return UiLayouts::create<ScreenShotFrame>(LAYOUT);
}

SaveScreenShotView* SaveScreenShotView::create(std::shared_ptr<engine::Texture2D> tex,
                                               std::function<void()> callBack) {
    SaveScreenShotView* view = UiLayouts::create<SaveScreenShotView>(LAYOUT);
    if (!view) return nullptr;
    // Set only once the layout has been created, so awake must not count on the picture or the
    // callback; start is where the picture is first read.
    view->tex = std::move(tex);
    view->callBack = std::move(callBack);
    return view;
}

void SaveScreenShotView::awake() {
    if (engine::GameObject* o = child(*this, "ss/screnshotImg"))
        screnshotImg = o->getComponent<engine::Image>();
    ss = child(*this, "ss");
    if (engine::GameObject* o = child(*this, "splash")) splash = o->getComponent<engine::Image>();
    awardCoinObj = child(*this, "btns/shareBtn/awardCoinObj");
    // Binds a button's click to a member function; a path without a button is passed over.
    auto listen = [this](const char* path, void (SaveScreenShotView::*action)()) {
        if (auto* b = child(*this, path) ? child(*this, path)->getComponent<engine::Button>() : nullptr)
            b->onClick.add(whileAlive(this, [action](SaveScreenShotView& v) { (v.*action)(); }));
    };
    listen("btns/shareBtn", &SaveScreenShotView::share);
    listen("btns/saveBtn", &SaveScreenShotView::saveLocal);
    listen("btns/closeBtn", &SaveScreenShotView::Close);
}

void SaveScreenShotView::start() {
    if (screnshotImg && tex) screnshotImg->setSprite(engine::Sprite::create(tex));
    // The flash holds full alpha for 0.1 s, then fades to 0 over 0.3 s, ending at 0.4 s. The tilt
    // starts at 0.3 s, under the last of the fade, and ends at 0.75 s.
    if (engine::Image* flash = splash.get()) {
        flash->gameObject()->setActive(true);
        flash->color.a = 1;
        // The tween's callbacks hold a Ref and test it on each use, because the image may be gone
        // before the fade ends.
        engine::Ref<engine::Image> image(flash);
        engine::Tween::to(
            this, [image] { return image ? image->color.a : 0.0f; },
            [image](float a) {
                if (image) image->color.a = a;
            },
            0, 0.3f)
            ->setDelay(0.1f)
            ->onComplete([image] {
                if (image) image->gameObject()->setActive(false);
            });
    }
    if (engine::GameObject* holder = ss.get()) {
        engine::Tween::localRotate(holder->transform(), engine::Vector3{0, 0, -15}, 0.45f)->setDelay(0.3f);
        engine::Tween::scale(holder->transform(), engine::Vector3{0.6f, 0.6f, 0.6f}, 0.45f)->setDelay(0.3f);
    }
    if (awardCoinObj) awardCoinObj->setActive(!Cookie::isShareAwardDone());
}

void SaveScreenShotView::share() {
    if (!tex) return;
    SimpleStoragePermission::create(whileAlive(this, [](SaveScreenShotView& v, bool granted) {
        // Close may have reset the picture while the permission question was open, so the test
        // made before asking is not enough.
        if (!granted || !v.tex) return;
        platform::Sharing::shareImage(v.tex->encodeToPNG(), LM::getText("shareTitle"),
                                      LM::getText("shareDesc", {GameConfig::GOOGLE_STORE_URL()}));
        // The share returns to the game: the reward, whatever the player did there.
        v.shareAward();
    }));
}

void SaveScreenShotView::shareAward() {
    if (Cookie::isShareAwardDone()) return;
    // The flag is set before the coins are added, so a repeated call stops at the check above and
    // pays nothing.
    Cookie::setIsShareAwardDone(true);
    GameHint::create(LM::getText("coinsadd_", {SHARE_AWARD}), engine::Color::green);
    K4RCoinUtil::updateCoin(SHARE_AWARD, true);
    if (awardCoinObj) awardCoinObj->setActive(false);
    AM::instance().logEvent("shareAward");
}

void SaveScreenShotView::saveLocal() {
    if (!tex) return;
    SimpleStoragePermission::create(whileAlive(this, [](SaveScreenShotView& v, bool granted) {
        if (granted && v.tex) platform::Sharing::saveToGallery(v.tex->encodeToPNG(), "screenshot");
    }));
}

void SaveScreenShotView::Close() {
    // A second close in the same frame ends here, before it can destroy the object again.
    if (gameObject()->isDestroyPending()) return;
    tex.reset();
    world().destroy(gameObject());
    // The member is emptied before the callback runs, so a callback that comes back to this view
    // cannot be called twice.
    if (auto cb = std::exchange(callBack, nullptr)) cb();
}
