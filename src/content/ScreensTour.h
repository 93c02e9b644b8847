#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Steps through the framework's layouts for the developer scene: closes the one shown, opens the next and
// names it in the caption, FRAMES_PER_LAYOUT frames after the last was opened (frame-counted, so a
// screenshot at a given frame always shows the same layout).
class ScreensTour : public engine::Component {
public:
    static constexpr int FRAMES_PER_LAYOUT = 120;

    engine::Ref<engine::Text> caption;

    // The number of layouts in the tour, and the path of one.
    static std::size_t count();
    static const char* layoutAt(std::size_t index);
    // Closes the layout shown and opens the one at index (the tour goes on from there).
    void showLayout(std::size_t index);

    void start() override;
    void update() override;

private:
    std::size_t _index = 0;
    int _frame = 0;
    engine::Ref<engine::GameObject> _open;
};
