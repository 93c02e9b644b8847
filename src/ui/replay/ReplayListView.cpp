/*
 * Shows the career's saved replays in a scrolling list and starts the playback of one or of all.
 * Both ways of watching read the replays afresh, filter them and go through play, which stores the
 * scroll position, sets the KickSession statics and hands the result to a playlist. The label, the
 * empty hint and the play-all button share num, which refreshView counts from the data and
 * onDeleteReplay lowers. The scroll position and the selected replay live in K4RGlobalSession, so
 * they outlast this view until onClose resets them.
 */
#include "ui/replay/ReplayListView.h"

#include <algorithm>
#include <utility>

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "core/DelayCall.h"
#include "core/KickSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "replay/K4RReplayCookie.h"
#include "services/LM.h"
#include "services/SoundManager.h"
#include "ui/framework/Callbacks.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/ListData.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/UiLayouts.h"
#include "ui/replay/K4RReplayAllControler.h"

namespace {

engine::GameObject* child(const engine::Component& c, const char* path) {
    engine::Transform* t = c.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* childComponent(const engine::Component& c, const char* path) {
    engine::GameObject* o = child(c, path);
    return o ? o->getComponent<T>() : nullptr;
}

int maxReplaySlots() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    // With no career loaded, the limit is the default of a fresh status object, so the label still
    // has a number to show.
    return career ? career->maxReplaySlots : K4RGlobalStatusVO{}.maxReplaySlots;
}

}  // namespace

ReplayListView* ReplayListView::create(bool autoShowAddView) {
    ReplayListView* view = UiLayouts::create<ReplayListView>(LAYOUT);
    if (view) view->autoShowAddView = autoShowAddView;
    return view;
}

std::vector<SimpleReplayData> ReplayListView::slotReplays() {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career ? K4RReplayCookie::getAllReplays(career->saveSlotID) : std::vector<SimpleReplayData>{};
}

void ReplayListView::awake() {
    numTxt = childComponent<engine::Text>(*this, "Panel/numTxt");
    noReplayHint = child(*this, "Panel/noReplayHint");
    playAllBtn = child(*this, "Panel/playAllBtn");
    list = childComponent<SimpleVList>(*this, "Panel/Scroll/Viewport/Content");
    scroll = childComponent<engine::ScrollRect>(*this, "Panel/Scroll");
    if (auto* b = playAllBtn ? playAllBtn->getComponent<engine::Button>() : nullptr)
        b->onClick.add(whileAlive(this, [](ReplayListView& v) { v.playAllReplays(); }));
    if (auto* b = childComponent<engine::Button>(*this, "Panel/closeBtn"))
        b->onClick.add(whileAlive(this, [](ReplayListView& v) { v.onClose(); }));
}

void ReplayListView::start() {
    refreshView();
    if (K4RGlobalSession::hasInstance()) {
        // A change in the number of slots touches only the label and buttons, so the rows are not
        // rebuilt. The token is kept for onDestroy to unsubscribe with.
        _slotToken = K4RGlobalSession::instance()->onReplaySlotChange.add(
            whileAlive(this, [](ReplayListView& v) { v.refreshReplayNum(); }));
    }
    // Back from a replay that could not be read: said, not silent.
    if (!_failedReplay.empty()) {
        // Cleared as it is reported, so the message appears once. The name only serves as a flag
        // here and is not shown.
        _failedReplay.clear();
        GameHint::create(LM::getText("replayLoadFail"), engine::Color::red);
    }
}

void ReplayListView::onDestroy() {
    if (_slotToken && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onReplaySlotChange.remove(_slotToken);
    _slotToken = 0;
}

void ReplayListView::refreshView() {
    std::vector<SimpleReplayData> replays = slotReplays();
    std::reverse(replays.begin(), replays.end());  // newest first
    num = static_cast<int>(replays.size());
    if (list) list->setDataProvider(DataProviderUtil::make(replays));
    refreshReplayNum();
    // The scroll position is restored VPOS_DELAY after the rows are supplied, and by then the view
    // may be gone, hence the Ref tested inside the call.
    engine::Ref<ReplayListView> self(this);
    DelayCall::call(
        [self] {
            if (self) self->setVPos();
        },
        VPOS_DELAY);
}

void ReplayListView::refreshReplayNum() {
    // With 3 replays and 10 slots the text ends in "(3/10)".
    if (numTxt)
        numTxt->setText(LM::toUpper(LM::getText("replays")) + "(" + std::to_string(num) + "/" +
                        std::to_string(maxReplaySlots()) + ")");
    if (noReplayHint) noReplayHint->setActive(num <= 0);
    if (auto* b = playAllBtn ? playAllBtn->getComponent<engine::Button>() : nullptr)
        b->setInteractable(num > 0);
}

void ReplayListView::setVPos() {
    if (scroll) scroll->setVerticalNormalizedPosition(K4RGlobalSession::instance()->replayListVPos);
}

void ReplayListView::storeVPos() {
    if (scroll) K4RGlobalSession::instance()->replayListVPos = scroll->verticalNormalizedPosition();
}

void ReplayListView::playAllReplays() {
    if (num <= 0) {
        GameHint::create(LM::getText("noReplayHint"), engine::Color::red);
        return;
    }
    // Read straight from the slot and not reversed, so the playlist runs oldest first although the
    // list shows the newest first.
    std::vector<SimpleReplayData> replays = slotReplays();
    // Replays that cannot be played are left out, so the playlist can be shorter than num.
    std::erase_if(replays, [](const SimpleReplayData& r) { return !r.avialiable(); });
    play(std::move(replays));
    SoundManager::playSound(SoundManager::openClickSound, 0, 1, 1);
}

void ReplayListView::playSingleReplay(const std::string& name) {
    std::vector<SimpleReplayData> replays = slotReplays();
    std::erase_if(replays, [&name](const SimpleReplayData& r) { return r.name != name; });
    play(std::move(replays));
    // The row with this name selects itself when the list is next filled.
    K4RGlobalSession::instance()->selectedReplay = name;
}

void ReplayListView::play(std::vector<SimpleReplayData> replays) {
    storeVPos();
    KickSession::mode = KickGameMode::REPLAY;
    KickSession::isReplay = true;
    if (K4RReplayAllControler* playlist = K4RReplayAllControler::create())
        playlist->replayList = std::move(replays);
}

void ReplayListView::onDeleteReplay() {
    // Lowered by hand because the deleted row is still folding away and rebuilding the list would
    // cut that short. Going from 1 to 0 brings up the hint and disables play-all.
    num = std::max(0, num - 1);
    refreshReplayNum();
}

void ReplayListView::onClose() {
    KickSession::mode = KickGameMode::LEAGUE;
    // Closing forgets the place and the selection, unlike leaving to watch a replay, which keeps
    // both for the return.
    K4RGlobalSession::instance()->replayListVPos = 1;
    K4RGlobalSession::instance()->selectedReplay.clear();
    engine::destroy(gameObject());
}
