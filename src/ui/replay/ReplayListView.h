#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "replay/SimpleReplayData.h"

namespace engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine
class SimpleVList;

// The hub's list of the replays saved for the career's slot, newest first: how many of the slots are
// used, and watching one, all of them one after another, or deleting one. It reopens where the player
// left it (scroll position and the replay watched last, kept in the career's session).
class ReplayListView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/replay/ReplayListView";
    static constexpr float VPOS_DELAY = 0.05f;

    static ReplayListView* create(bool autoShowAddView);
    // A replay the playlist could not read: the list says so when it opens next.
    static void setFailedReplay(std::string name) { _failedReplay = std::move(name); }
    static void resetStatics() { _failedReplay.clear(); }

    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::GameObject> noReplayHint;
    engine::Ref<engine::GameObject> playAllBtn;
    engine::Ref<SimpleVList> list;
    engine::Ref<engine::ScrollRect> scroll;
    bool autoShowAddView = false;
    int num = 0;

    // The slot's replays in the folder's order (oldest first).
    static std::vector<SimpleReplayData> slotReplays();

    void refreshView();
    void refreshReplayNum();
    void setVPos();
    void playAllReplays();
    void playSingleReplay(const std::string& name);
    void onDeleteReplay();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void storeVPos();
    void play(std::vector<SimpleReplayData> replays);

    static inline std::string _failedReplay;
    engine::Event<>::Token _slotToken = 0;
};
