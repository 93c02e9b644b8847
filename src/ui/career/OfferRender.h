#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class TeamStars;
struct K4ROfferVO;

// One transfer offer: the club, its strength and nation, and how the offer stands; its last match blinks.
// A tap marks it seen and opens the club's contract.
class OfferRender : public ARender {
public:
    static constexpr engine::Color SIGNED_COLOR{0, 0.16078432f, 0.50980395f, 1};
    static constexpr engine::Color CLOSED_COLOR{0.42745098f, 0.11764706f, 0.11764706f, 1};

    engine::Ref<engine::GameObject> newObj;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<TeamStars> ts;
    engine::Ref<engine::Image> flagImg;
    engine::Ref<engine::Text> timeTxt;

    void refreshView() override;
    void onClickRender() override;

    void awake() override;

private:
    // The career's own record of the cell's offer: the cell's copy is only the row it was given.
    K4ROfferVO* liveOffer() const;
};
