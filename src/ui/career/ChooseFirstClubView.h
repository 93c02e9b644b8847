#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class SimpleVList;
class TeamStars;
struct K4RTeamVO;

// The three first clubs a new career is offered. Signing one's first contract stores club and name for
// the hub, which makes the career, and goes there 0.75 s later. When the tables offer no club for the
// nation, the nation chooser opens again.
class ChooseFirstClubView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ChooseFirstClubView";
    static constexpr float HUB_AFTER = 0.75f;

    std::vector<const K4RTeamVO*> res;
    engine::Ref<SimpleVList> list;

    static ChooseFirstClubView* create();
    void refreshView();
    void onChooseClub(int id, const std::string& playerName);

    void awake() override;
    void start() override;

private:
    bool _chosen = false;
};

// One offered club: its nation's flag, name and strength; marked once its contract is signed.
class ClubRender : public ARender {
public:
    static constexpr engine::Color SIGNED{0.30588236f, 0.85882354f, 0.8117647f, 1};

    engine::Ref<engine::Image> flagImg;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<TeamStars> Star;
    engine::Ref<engine::GameObject> selected, arrow;

    void onChoose();
    void refreshView() override;
    void awake() override;
};
