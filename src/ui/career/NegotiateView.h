#pragma once
#include <functional>

#include "career/K4ROfferVO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class MyProgressBar;

// One negotiation of an offer: a few seconds of suspense, then the club withdraws or improves it. The
// outcome is written into the career's offer and saved the moment it is drawn, so ending the app cannot
// undo a refusal; offerVO holds the same outcome for the screen.
class NegotiateView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/NegotiateView";
    static constexpr float SUSPENSE = 3.0f;

    engine::Ref<engine::GameObject> goodView, badView, loadingView;
    std::function<void()> callBack;
    K4ROfferVO offerVO;

    static NegotiateView* create(const K4ROfferVO& offer, std::function<void()> callBack);

    bool drawn() const { return drawn_; }
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    engine::Routine suspense();
    void drawOutcome();

    engine::Ref<MyProgressBar> bar_;
    bool drawn_ = false;
};
