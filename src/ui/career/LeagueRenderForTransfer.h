#pragma once
#include "engine/core/Ref.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A league of the team browser; choosing it shows that league's clubs.
class LeagueRenderForTransfer : public ARender {
public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::GameObject> arrow;
    bool expanded = false;

    void onSelect() override;
    void refreshView() override;

    void awake() override;
    void start() override;
};
