#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The long-lived object of a running career: the change events through which the economy and the
// customisation screens tell the screens that show those values, and a few values that outlive a scene
// but are not saved. Made on the first instance() read, kept across scene loads, ended by
// QuitLeagueCommand. Screens subscribe when they start and unsubscribe when destroyed, checking
// hasInstance() first so that they never bring a session back while it is being torn down.
class K4RGlobalSession : public engine::Component {
public:
    using OnNoParamDelegate = engine::Event<>;
    using OnIntParamDelegate = engine::Event<int>;

    // Makes the session (an object "K4RGlobalSession" of the current world) when there is none.
    static K4RGlobalSession* instance();
    // False from the moment the session is destroyed; never makes one.
    static bool hasInstance();

    int playedRounds = 0;  // match results paid out since the session was made
    float replayListVPos = 1;
    std::string selectedReplay;
    int reviveNum = 0;

    OnNoParamDelegate onCoinChange;
    OnNoParamDelegate onGemChange;
    OnNoParamDelegate onEnergyChange;
    OnNoParamDelegate onUnlimitedEnergyChange;
    OnNoParamDelegate onNameChange;
    OnNoParamDelegate onNumberChange;
    OnNoParamDelegate onKitChange;
    OnNoParamDelegate onOfferChange;
    OnNoParamDelegate onOfferChecked;
    OnIntParamDelegate onTabChange;       // the new tab index
    OnIntParamDelegate onTalentUnlock;    // the talent id
    OnIntParamDelegate onTalentObtained;  // the talent id
    OnNoParamDelegate onReplaySlotChange;

    void awake() override;
    void onDestroy() override;

private:
    void clearEvents();
};
