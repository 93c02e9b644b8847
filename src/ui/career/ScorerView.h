#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine
class SimpleVList;

// The scorer board of the league or of the player's cup group, one row a team in table order.
class ScorerView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/ScorerView";

    int cupID = 0;
    engine::Ref<engine::Text> nameTxt;
    std::function<void()> onCloseCB;
    engine::Ref<SimpleVList> list;

    static ScorerView* create(int cupID, std::function<void()> onCloseCB);

    void onClose();
    int rowCount() const { return _rows; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int _rows = 0;
};
