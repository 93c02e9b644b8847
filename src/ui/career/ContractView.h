#pragma once
#include <functional>

#include "career/K4RContractVO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
struct K4ROfferVO;

// A contract: the player's own (read only, no callback) or a club's offer, with sign, negotiate and cancel.
// The offer is looked up by club each time it is read, since the career's offer list may grow under the
// screen; a club without an offer record shows its terms and cannot be signed or negotiated with.
class ContractView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ContractView";
    static constexpr float PULSE_DELAY = 0.1f;
    static constexpr float PULSE_TIME = 0.45f;
    static constexpr float PULSE_SCALE = 1.5f;

    std::function<void(bool)> callBack;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::GameObject> btnsObj, closeBtnObj, helpLD;
    int teamID = 0;
    engine::Ref<engine::Text> slaryTxt, goalAwardTxt, assistAwardTxt, teamOrderTxt, goalTxt, assitTxt,
        starPointsTxt, cupOrderTxt, awardCoinTxt, awardStarPointsTxt, nextCupTxt, targetTitleTxt;
    engine::Ref<engine::Button> negBtn, signBtn;
    engine::Ref<engine::GameObject> statusObj;

    // A null callback opens the player's current contract; otherwise the club's offer, and the callback
    // hears true on signing and false on cancel.
    static ContractView* create(int teamID, std::function<void(bool)> callBack);

    // The club cup the screen's club plays next season; 0 for none.
    int nextSeasonCup() const;
    // The career's offer of the screen's club; null when it has none.
    const K4ROfferVO* offer() const;
    bool readOnly() const { return !callBack; }
    const K4RContractVO& shownContract() const { return contract_; }

    void refreshView();
    void onChoose();
    void onSign(const K4ROfferVO& offer);
    void onNegotiate();
    void onCancel();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void fillTerms(const K4ROfferVO* offer);
    void fillTargets();
    void fillStatus(const K4ROfferVO* offer);
    void sign(int club);
    void breakAndSign(int club);
    void openNegotiation();
    void afterNegotiation();
    void pulse(const engine::Ref<engine::Text>& text) const;

    K4RContractVO contract_;
    engine::Ref<engine::Image> statusImage_;
    engine::Ref<engine::Text> statusTxt_, signTxt_;
};
