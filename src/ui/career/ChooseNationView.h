#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SimpleVList;
class TeamStars;
struct K4RNationVO;

// The nations a new career may play for, strongest national team first. Choosing one stores it and
// opens the sign-in prompt, which carries the callback on; the chooser only slides out of view.
class ChooseNationView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ChooseNationView";

    std::function<void()> callBack;
    engine::Ref<SimpleVList> list;

    static ChooseNationView* create(std::function<void()> callBack);
    void onChooseNation(int id);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool _chosen = false;
};

// One nation of the chooser: flag, name and the national team's strength.
class NationRender : public ARender {
public:
    engine::Ref<engine::Image> flagImg;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<TeamStars> Star;

    void onChoose();
    void refreshView() override;
    void awake() override;
};
