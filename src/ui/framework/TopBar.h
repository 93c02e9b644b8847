#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class MyProgressBar;

// The strip at the top of the career screens: coins, gems and energy, each with a plus button that opens
// the quick shop on its page, and the star points, which open their pop-up. One per run, kept across scenes
// and hidden in the kick scene; it follows the career through the session's change events, counting to each
// new number and shaking its icon.
class TopBar : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/TopBar";
    static constexpr const char* ADD_ENERGY_BTN = "Panel/energy/addBtn";
    static constexpr const char* ADD_COINS_BTN = "Panel/coin/addBtn";
    static constexpr const char* ADD_GEMS_BTN = "Panel/gem/addBtn";
    static constexpr const char* STAR_POINTS_BTN = "Panel/exp";
    static constexpr const char* HIDDEN_IN_SCENE = "KickScene";
    static constexpr float UPDATE_DELAY = 0.2f;  // after the last of a burst of change events
    static constexpr float RECORD_DELAY = 0.05f;

    engine::Ref<engine::Text> gemTxt;
    engine::Ref<engine::Image> gemIcon;
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> energyTxt;
    engine::Ref<engine::Image> coinIcon;
    engine::Ref<engine::Image> energyIcon;
    engine::Ref<engine::Image> expIcon;
    engine::Ref<engine::CanvasGroup> energyTimePanel;  // not used by the bar's code
    engine::Ref<MyProgressBar> starPointsBar;          // not used by the bar's code
    bool _firstTimeForCoin = true;
    bool _firstTimeForGem = true;
    bool _firstTimeForStarPoints = true;  // not used
    bool _firstTimeForEnergy = true;
    bool _started = false;
    bool _iconPosRecored = false;
    engine::Vector3 _coinIconOrgPos{0, 0, 0};
    engine::Vector3 _expIconOrgPos{0, 0, 0};
    engine::Vector3 _energyIconOrgPos{0, 0, 0};
    engine::Vector3 _gemIconOrgPos{0, 0, 0};
    int _lastStarPoints = 0;
    int _lastCoin = 0;
    int _lastEnergy = 0;
    int _lastGem = 0;

    static TopBar* instance() { return _instance.get(); }
    // Null when the run has its bar already.
    static TopBar* create();
    static void remove();
    void setVisible(bool visible);

    void setUpdateFlag();
    void updateNow();
    void refreshCoin();
    void refreshGem();
    void refreshEnergy();
    void recordIconPos();

    void onAddEnergy();
    void onAddCoins();
    void onAddGems();
    void onStarPoints();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    struct Count {
        engine::Text* text;
        engine::Image* icon;
        engine::Vector3 restPos;
        int to;
        float duration;
        const char* sound;
    };
    // Counts the text from the number it shows to c.to; the count still running for that text stops first.
    void countTo(const Count& c, engine::Tween::Ptr& running) const;
    void shake(engine::Image* icon, engine::Vector3 restPos, float duration) const;
    void listen(const char* path, void (TopBar::*action)());

    engine::Tween::Ptr _coinCount;
    engine::Tween::Ptr _gemCount;
    bool _duplicate = false;
    engine::Event<const std::string&>::Token _sceneLoaded = 0;
    engine::Event<>::Token _coinToken = 0;
    engine::Event<>::Token _gemToken = 0;
    engine::Event<>::Token _energyToken = 0;

    static inline engine::Ref<TopBar> _instance;
};
