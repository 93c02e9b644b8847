#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/ARender.h"

namespace engine {
class GameObject;
}

// A row of the replay list: the replay's date, selected when it is the one watched last; its play control
// watches it (or offers to delete a replay of another version) and its delete button, once confirmed,
// deletes the file and folds the row away.
class ReplayRender : public ARender {
public:
    static constexpr const char* TIME_TXT = "Panel/timeTxt";
    static constexpr float COLLAPSE_DELAY = 0.45f;
    static constexpr int COLLAPSE_FRAMES = 11;

    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> delBtn;
    engine::Ref<engine::GameObject> selectedBG;

    bool isDeleting() const { return _isDeleting; }

    void refreshView() override;
    void onSelect() override;
    void onDisSelect() override;
    void play();
    void deleteReplay();
    void confirmDelete();

    void awake() override;
    void start() override;

private:
    engine::Routine collapse();

    bool _isDeleting = false;
};
