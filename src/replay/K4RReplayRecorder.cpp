/*
 * Records a live kick frame by frame, or rebuilds a recorded one and moves its bodies through the
 * stored poses. begin() chooses: startReplay() at once in a replay session, otherwise
 * startRecord() after a delay. From then on lateUpdate() appends a frame through record() or shows
 * one through replay(). A body keeps one index across the body lists, the animator lists, the
 * looks and each frame's pose lists, so an entry is never dropped, only left empty. Frames and
 * their bones are allocated from _store, which record() renews for each new recording.
 */
#include "replay/K4RReplayRecorder.h"

#include <algorithm>
#include <span>

#include "career/K4RGlobalCookie.h"
#include "career/K4RLeagueMatch.h"
#include "core/APlayer.h"
#include "core/AniControler.h"
#include "core/Ball.h"
#include "core/BaseAI.h"
#include "core/BasePlayer.h"
#include "core/KickLevelData.h"
#include "core/KickSceneInit.h"
#include "core/KickSession.h"
#include "core/ObjectsInScene.h"
#include "core/PlayerAct.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "levelgen/LevelDataGenerator.h"
#include "replay/ReplayFrameStore.h"

using engine::GameObject;
using engine::Ref;

namespace {

// The kits outside a career match.
constexpr int kMyKitDefault = 16;
constexpr int kEnemeyKitDefault = 24;

// A looks list shorter than the number of bodies gives no value for the rest, instead of a read
// past its end.
template <class T>
std::optional<int> entry(const std::vector<T>& list, std::size_t i) {
    if (i >= list.size()) return std::nullopt;
    return list[i];
}

// Null when the previous frame has no such entry; recordPlayer then has no pose to fall back on.
const K4RReplayObjectData* at(std::span<const K4RReplayObjectData> list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

// Needs both bone arrays. A pose recorded without a skeleton leaves the animator as it is.
void setBones(AniControler* ani, const K4RReplayObjectData* vo) {
    if (ani && vo && vo->bonesPosArr && vo->bonesRotArr)
        ani->setBonesPosAndRot(*vo->bonesPosArr, *vo->bonesRotArr);
}

// No physics in a replay: the rebuilt body only follows its recorded poses.
void dropPhysics(GameObject& body, bool colliders) {
    // Made kinematic first, so physics has no hold on the body however late the destroy takes
    // effect.
    if (auto* rig = body.getComponent<engine::Rigidbody>()) {
        rig->setIsKinematic(true);
        engine::destroy(rig);
    }
    // The keeper is the one rebuilt body that keeps its colliders.
    if (!colliders) return;
    for (engine::Collider* c : body.getComponentsInChildren<engine::Collider>(true))
        c->setEnabled(false);
}

// The player lets go of its current AI before the AI components are destroyed.
void removeAI(GameObject& body) {
    if (auto* player = body.getComponent<APlayer>()) player->removeCurrentAI();
    for (BaseAI* ai : body.getComponentsInChildren<BaseAI>(true))
        engine::destroy(ai);
}

}  // namespace

// Asked for each frame. Frames refused during a rewind or while a free kick is awaited leave no
// hole: the next recorded frame simply takes the next index.
bool K4RReplayRecorder::needRecord() const {
    KickSession* session = KickSession::instance();
    return session && session->playing() && !session->isPlayingBack && !session->isWatingFreeKickControl;
}

void K4RReplayRecorder::start() {
    startRoutine(begin());
}

engine::Routine K4RReplayRecorder::begin() {
    if (KickSession::isReplay) {
        startReplay();
        co_return;
    }
    co_await engine::seconds(RECORD_DELAY);
    startRecord();
}

// Takes the bodies as they stand at this moment; one that joins the session later is not recorded.
// The old references are dropped first, so a second recording does not append to the lists of the
// first.
void K4RReplayRecorder::startRecord() {
    friendsForRecording.clear();
    enemeysForRecording.clear();
    wallsForRecording.clear();
    _friendsRecAni.clear();
    _enemeysRecAni.clear();
    _keeper.reset();
    _keeperRecAni.reset();
    ObjectsInScene* scene = ObjectsInScene::instance();
    _ball = scene && scene->ball ? scene->ball->gameObject() : nullptr;
    if (KickSession* session = KickSession::instance()) {
        for (const auto& mate : session->teamMates) {
            friendsForRecording.push_back(mate);
            // A missing body still gets an entry, with a null animator, so that both lists stay
            // the same length.
            _friendsRecAni.emplace_back(mate ? mate->getComponentInChildren<AniControler>() : nullptr);
        }
        for (const auto& enemey : session->enemeys) {
            enemeysForRecording.push_back(enemey);
            _enemeysRecAni.emplace_back(enemey ? enemey->getComponentInChildren<AniControler>() : nullptr);
        }
        for (const auto& wall : session->walls)
            wallsForRecording.push_back(wall);
    }
    if (scene && scene->keeper) {
        _keeper = scene->keeper;
        _keeperRecAni = scene->keeper->getComponentInChildren<AniControler>();
    }
    // These counts are fixed for the whole recording. record() writes this many poses into each
    // frame, which is what lets pose i be matched with look i later.
    _friendsNum = static_cast<int>(friendsForRecording.size());
    _enemeysNum = static_cast<int>(enemeysForRecording.size());
    _wallNum = static_cast<int>(wallsForRecording.size());
    _recording = true;

    auto d = std::make_shared<K4RReplayData>();
    d->haveKeepr = static_cast<bool>(_keeper);
    // Only a career match has kits of its own, and the defaults also step in when no match object
    // exists. The save slot is set only when there is league data.
    if (isCareerMatch(KickSession::mode)) {
        K4RLeagueMatch* match = K4RLeagueMatch::instance();
        d->kit1 = match ? match->myKit : kMyKitDefault;
        d->kit2 = match ? match->enemeyKit : kEnemeyKitDefault;
        if (K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData()) d->slot = career->saveSlotID;
    } else {
        d->kit1 = kMyKitDefault;
        d->kit2 = kEnemeyKitDefault;
    }
    if (KickLevelData* level = LevelDataGenerator::data()) {
        d->camType = level->camType;
        d->groundID = level->groundID;
    }
    if (ACam* cam = KickSceneInit::enabledCam()) {
        d->camRot = cam->transform()->rotation();
        d->camPos = cam->transform()->position();
    }
    // Both sides are cast before dividing: 1920 by 1080 gives about 1.78, where whole numbers
    // would give 1.
    d->whRatio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    recordLooks(*d);
    if (scene && scene->bullEye) d->bullEyePos = scene->bullEye->transform()->position();
    // One more than maxFrames, because record() still adds a frame when the count equals
    // maxFrames. Reserving here keeps the frame list from growing in the middle of a kick.
    d->frames.reserve(static_cast<std::size_t>(maxFrames) + 1);
    d->events.reserve(static_cast<std::size_t>(maxEvents));
    // Published last, once complete. Its empty frame list is also what makes record() start a new
    // store.
    recording = std::move(d);
}

// A look that is not known is stored as 0. Without links.looksOf the lists stay empty, and entry()
// then yields no value when the bodies are dressed.
void K4RReplayRecorder::recordLooks(K4RReplayData& d) const {
    if (!links.looksOf) return;
    if (_keeper) {
        ReplayLooks k = links.looksOf(*_keeper);
        d.keeperSkin = k.skin.value_or(0);
        d.keeperHairStyle = k.hairStyle.value_or(0);
        d.keeperHairColor = k.hairColor.value_or(0);
        d.keeperBeardStyle = k.beardStyle.value_or(0);
    }
    auto add = [this](const std::vector<Ref<GameObject>>& bodies, std::vector<int>& skins,
                      std::vector<int>& hairs, std::vector<int>& hairColors, std::vector<int>& shoes,
                      std::vector<int>& beards, std::vector<int>& numbers) {
        for (const auto& body : bodies) {
            // A missing body adds a full row of zeros, so the looks after it keep their index.
            ReplayLooks l = body ? links.looksOf(*body) : ReplayLooks{};
            skins.push_back(l.skin.value_or(0));
            hairs.push_back(l.hairStyle.value_or(0));
            hairColors.push_back(l.hairColor.value_or(0));
            shoes.push_back(l.shoes.value_or(0));
            beards.push_back(l.beardStyle.value_or(0));
            numbers.push_back(l.number.value_or(0));
        }
    };
    add(friendsForRecording, d.skinsFriend, d.hairsFriend, d.hairsColorFriend, d.shoesColorFriend,
        d.beardFriend, d.numbersFriend);
    add(enemeysForRecording, d.skinsEnemey, d.hairsEnemey, d.hairsColorEnemey, d.shoesColorEnemey,
        d.beardEnemey, d.numbersEnemey);
}

// Recording stops at once, but the old recording stays in place until startRecord() replaces it
// after the delay. Clearing the end time and the result flag lets the next kick have its own
// closing seconds and its own win or lose event.
void K4RReplayRecorder::reStart() {
    _recording = false;
    invoke(
        "startRecord", [this] { startRecord(); }, RECORD_DELAY);
    _endStartTime = 0;
    recordStop = false;
    _resultRecorded = false;
}

void K4RReplayRecorder::lateUpdate() {
    // _frame grows only while _recording is set, and a call that finds it at 0 records nothing.
    // reStart() does not reset it, so that skip is not repeated for the next recording.
    if (_recording && _frame++ > 0) record();
    if (_replaying) replay();
}

void K4RReplayRecorder::record() {
    if (recordStop) return;
    if (isMiniGame(KickSession::mode)) return;
    if (!recording || recording->frameCount() > maxFrames) return;
    KickSession* session = KickSession::instance();
    // After the result the recording runs on for a fixed time and then stops. An _endStartTime of
    // 0 means not decided yet; the first decided frame sets it. This comes before needRecord(), so
    // the clock starts even in a frame that is then refused.
    if (session && (session->isWin() || session->isLose())) {
        const double now = engine::Time::time();
        if (_endStartTime == 0) _endStartTime = now;
        const float endTime = KickSession::mode == KickGameMode::FIRST_KICK ? END_TIME_FIRST_KICK : END_TIME;
        if (now - _endStartTime >= endTime) return;
    }
    if (!needRecord()) return;

    const int n = recording->frameCount();
    const K4RReaplayFrameData* last = n > 0 ? recording->frames.back().get() : nullptr;
    // Each recording's frames have memory of their own, which goes with the last of them.
    if (!_store || n == 0) _store = std::make_shared<ReplayFrameStore>();
    auto f = std::allocate_shared<K4RReaplayFrameData>(
        ReplayFrameStore::Allocator<K4RReaplayFrameData>(_store), _store.get());
    // A keeper that has gone keeps being written from the previous frame. A kick that never had
    // one leaves keeperData unset, and the rebuild then makes no keeper.
    if (_keeper || (last && last->keeperData))
        f->keeperData = recordPlayer(_keeper.get(), _keeperRecAni.get(), true,
                                     last && last->keeperData ? &*last->keeperData : nullptr);
    f->ballData =
        recordPlayer(_ball.get(), nullptr, false, last && last->ballData ? &*last->ballData : nullptr);
    f->enemeysData.reserve(static_cast<std::size_t>(std::max(0, _enemeysNum)));
    f->friendsData.reserve(static_cast<std::size_t>(std::max(0, _friendsNum)));
    f->wallsData.reserve(static_cast<std::size_t>(std::max(0, _wallNum)));
    for (int i = 0; i < _enemeysNum; ++i) {
        const auto u = static_cast<std::size_t>(i);
        f->enemeysData.push_back(recordPlayer(enemeysForRecording[u].get(), _enemeysRecAni[u].get(), false,
                                              last ? at(last->enemeysData, u) : nullptr));
    }
    for (int i = 0; i < _friendsNum; ++i) {
        const auto u = static_cast<std::size_t>(i);
        f->friendsData.push_back(recordPlayer(friendsForRecording[u].get(), _friendsRecAni[u].get(), false,
                                              last ? at(last->friendsData, u) : nullptr));
    }
    for (int i = 0; i < _wallNum; ++i) {
        const auto u = static_cast<std::size_t>(i);
        f->wallsData.push_back(recordPlayer(wallsForRecording[u].get(), nullptr, false,
                                            last ? at(last->wallsData, u) : nullptr));
    }
    // n is the index the frame under construction will get, so the event is tied to the frame
    // before it: with 40 frames stored, this one becomes 40 and the event gets 39. Clearing the
    // flag records each raising of it once.
    if (session && session->getBallEffect) {
        addEvent(K4RReplayEventData(K4RReplayEventData::GET_BALL, n - 1));
        session->getBallEffect = false;
    }
    if (session && session->kickBallEffect) {
        addEvent(K4RReplayEventData(K4RReplayEventData::KICK_EFFECT, n - 1));
        session->kickBallEffect = false;
    }
    // _resultRecorded keeps the result to one event, though the session stays won for many frames.
    // The event is set five frames back, but not before frame 1: n = 40 gives 35 and n = 3 gives
    // 1. Events are therefore not in frame order in their list.
    if (session && session->isWin() && !_resultRecorded) {
        _resultRecorded = true;
        addEvent(K4RReplayEventData(K4RReplayEventData::WIN, std::max(1, n - 5)));
        // goalMan is an index into teamMates, the order in which the friends were taken for
        // recording. With nobody holding the ball it is left unchanged.
        if (GameObject* holder = session->HoldingBallTeamMate()) {
            for (std::size_t i = 0; i < session->teamMates.size(); ++i)
                if (session->teamMates[i].get() == holder) recording->goalMan = static_cast<int>(i);
        }
    } else if (session && session->isLose() && !_resultRecorded) {
        _resultRecorded = true;
        addEvent(K4RReplayEventData(K4RReplayEventData::LOSE, std::max(1, n - 5)));
    }
    // Whole milliseconds, cut off and capped: 0.0165 s gives 16, and a hitch of 0.25 s gives 100
    // instead of 250.
    f->frameInteval = std::min(100, static_cast<int>(engine::Time::deltaTime() * 1000));
    recording->frames.push_back(std::move(f));
}

// A body gone from the scene keeps its last pose: the lists stay aligned with the looks.
K4RReplayObjectData K4RReplayRecorder::recordPlayer(GameObject* body, AniControler* ani, bool isKeeper,
                                                    const K4RReplayObjectData* last) const {
    if (!body) return last ? kept(*last) : K4RReplayObjectData{};
    K4RReplayObjectData vo;
    engine::Transform* t = body->transform();
    vo.pos = t->position();
    vo.rotation = t->rotation();
    if (ani) {
        // The bones are placed in the store as well, so record() must have set _store before it
        // calls this.
        vo.bonesPosArr = ani->getBonesPos(_store.get());
        vo.bonesRotArr = ani->getBonesRot(_store.get());
    }
    // Read from the first child and not from the body itself; a keeper without children gets 1.
    if (isKeeper) vo.scaleX = t->childCount() > 0 ? t->child(0)->localScale().x : 1;
    return vo;
}

// Copies the pose instead of sharing it. The bone arrays are given the current store, so a kept
// pose lives in the same memory as the rest of its frame.
K4RReplayObjectData K4RReplayRecorder::kept(const K4RReplayObjectData& last) const {
    K4RReplayObjectData vo;
    vo.rotation = last.rotation;
    vo.pos = last.pos;
    vo.scaleX = last.scaleX;
    if (last.bonesPosArr) vo.bonesPosArr.emplace(*last.bonesPosArr, _store.get());
    if (last.bonesRotArr) vo.bonesRotArr.emplace(*last.bonesRotArr, _store.get());
    return vo;
}

// The bodies must exist before the first replay() step and before the screen opens. With an empty
// recording _replaying is still set, but replay() then returns at once.
void K4RReplayRecorder::startReplay() {
    rebuildScene();
    _replaying = true;
    if (links.openReplayScreen) links.openReplayScreen();
}

void K4RReplayRecorder::rebuildScene() {
    friendsForReplay.clear();
    enemeysForReplay.clear();
    wallsForReplay.clear();
    friendsAni.clear();
    enemeysAni.clear();
    keeperForReplay.reset();
    keeperAni.reset();
    // -1 stands for no hit; a BULL_EYE event found below replaces it.
    _bullEyeHitFrame = -1;
    // A kick decided before its first frame left nothing to show.
    if (!recording || recording->frames.empty()) return;
    // Frame 0 decides how many bodies are built. goToFrame() ignores poses in later frames that
    // have no body here.
    const K4RReaplayFrameData& f0 = *recording->frames.front();

    ObjectsInScene* scene = ObjectsInScene::instance();
    // The scene's own ball is reused, not a copy. Its Ball component is switched off so that it
    // does not act against the recorded positions.
    if (Ball* ball = scene && scene->ball ? scene->ball.get() : nullptr) {
        GameObject* go = ball->gameObject();
        ballForReplay = go->transform();
        if (f0.ballData) go->transform()->setPosition(f0.ballData->pos);
        dropPhysics(*go, true);
        ball->setEnabled(false);
        if (ball->tail) ball->tail->setActive(true);
    }
    // A position of exactly zero counts as no bull's eye. Only the first hit event is taken, in
    // the order of the list.
    if (recording->bullEyePos != engine::Vector3{0, 0, 0}) {
        if (links.createBullEye) links.createBullEye(recording->bullEyePos);
        for (const auto& e : recording->events) {
            if (e->type == K4RReplayEventData::BULL_EYE) {
                _bullEyeHitFrame = e->frame;
                break;
            }
        }
    }
    if (recording->haveKeepr && f0.keeperData) {
        if (GameObject* keeper = engine::instantiate(keeperTemplate)) {
            keeperForReplay = keeper->transform();
            keeperAni = keeper->getComponentInChildren<AniControler>();
            // Pose and role are set before setActive, so whatever runs on activation finds them in
            // place and the keeper does not show up at the template's position.
            setTrans(keeper->transform(), &*f0.keeperData, nullptr, false);
            if (auto* player = keeper->getComponent<APlayer>()) player->isKeeper = true;
            keeper->setActive(true);
            dropPhysics(*keeper, false);
            if (links.stillKeeper) links.stillKeeper(*keeper);
            // The animator is switched off before the bones are set, so it cannot write over the
            // recorded pose. rebuildBodies() keeps the same order.
            still(keeper);
            setBones(keeperAni.get(), &*f0.keeperData);
            removeAI(*keeper);
            if (links.dress) {
                ReplayLooks looks;
                looks.skin = recording->keeperSkin;
                looks.hairStyle = recording->keeperHairStyle;
                looks.hairColor = recording->keeperHairColor;
                looks.beardStyle = recording->keeperBeardStyle;
                links.dress(*keeper, looks);
            }
        }
    }
    rebuildBodies(f0.enemeysData, false);
    rebuildBodies(f0.friendsData, true);
    for (std::size_t i = 0; i < f0.wallsData.size(); ++i) {
        GameObject* wall = engine::instantiate(wallTemplate);
        if (!wall) break;
        wallsForReplay.emplace_back(wall->transform());
        dropPhysics(*wall, true);
    }
}

// Switches off what moves a rebuilt body by itself; its poses come from the recording.
GameObject* K4RReplayRecorder::still(GameObject* body) const {
    if (auto* ani = body->getComponentInChildren<AniControler>()) ani->setEnable(false);
    if (auto* act = body->getComponent<PlayerAct>()) act->setAniControlBySpeed(false);
    return body;
}

void K4RReplayRecorder::rebuildBodies(std::span<const K4RReplayObjectData> poses, bool friends) {
    const K4RReplayData& d = *recording;
    const bool firstKick = KickSession::mode == KickGameMode::FIRST_KICK;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        GameObject* body = engine::instantiate(fieldPlayerTemplate);
        // Without a template no body is built and the lists stay empty, which goToFrame() accepts.
        if (!body) return;
        auto* ani = body->getComponentInChildren<AniControler>();
        (friends ? friendsForReplay : enemeysForReplay).emplace_back(body->transform());
        (friends ? friendsAni : enemeysAni).emplace_back(ani);
        // Each body starts at its pose in frame 0, so it already stands right before the first
        // replay() step.
        setTrans(body->transform(), &poses[i], nullptr, false);
        dropPhysics(*body, true);
        removeAI(*body);
        if (auto* base = body->getComponent<BasePlayer>()) {
            base->setIsFriend(friends);
            base->setEnabled(false);
        }
        still(body);
        setBones(ani, &poses[i]);
        if (!links.dress) continue;
        ReplayLooks looks;
        looks.skin = entry(friends ? d.skinsFriend : d.skinsEnemey, i);
        looks.hairStyle = entry(friends ? d.hairsFriend : d.hairsEnemey, i);
        looks.hairColor = entry(friends ? d.hairsColorFriend : d.hairsColorEnemey, i);
        looks.beardStyle = entry(friends ? d.beardFriend : d.beardEnemey, i);
        looks.shoes = entry(friends ? d.shoesColorFriend : d.shoesColorEnemey, i);
        looks.number = entry(friends ? d.numbersFriend : d.numbersEnemey, i);
        looks.kit = friends ? d.kit1 : d.kit2;
        // These two replace recorded looks, so they must follow the entries above. In FIRST_KICK
        // every friend gets hair style 1, and the enemeys get the numbers 4, 6, 8 and so on for i
        // = 0, 1, 2.
        if (firstKick && friends) looks.hairStyle = 1;
        if (firstKick && !friends) looks.number = 4 + 2 * static_cast<int>(i);
        links.dress(*body, looks);
    }
}

// Shows one recorded frame per call; the frame's stored duration plays no part. With 100 frames,
// showing frame 99 moves the counter to 100, which is set back to 99 before the listeners are
// told. If they do not pause or move it, frame 99 is shown and reported again on the next call.
// Without listeners the replay loops from frame 0.
void K4RReplayRecorder::replay() {
    if (!isActiveAndEnabled() || paused || !recording || recording->frames.empty()) return;
    goToFrame(_currentFrame, true);
    ++_currentFrame;
    if (_currentFrame < recording->frameCount()) return;
    _currentFrame = recording->frameCount() - 1;
    if (!onReachLastReplayFrame.empty()) {
        onReachLastReplayFrame.invoke();
    } else {
        _currentFrame = 0;
        paused = false;
    }
}

// Works while paused too, and fires the frame's events. The counter is not advanced, so the next
// replay() step shows this same frame again before moving on.
void K4RReplayRecorder::setCurrentFrame(int frame) {
    _currentFrame = frame;
    goToFrame(frame, true);
}

void K4RReplayRecorder::resetReplay() {
    setCurrentFrame(0);
    paused = false;
}

void K4RReplayRecorder::goToFrame(int value, bool needHandleEvent) {
    // A frame outside the recording is ignored and the bodies stay where they are.
    if (!recording || value < 0 || value >= recording->frameCount()) return;
    // The recording may be replaced by a handler below: hold this one while its frame is shown.
    const std::shared_ptr<K4RReplayData> shown = recording;
    const K4RReaplayFrameData& f = *shown->frames[static_cast<std::size_t>(value)];
    renderFrame = value;
    setTrans(ballForReplay.get(), f.ballData ? &*f.ballData : nullptr, nullptr, false);
    // A keeper that is switched off is left alone, and so is one without a pose in this frame.
    if (engine::Transform* keeper = keeperForReplay.get();
        keeper && keeper->gameObject()->activeSelf() && f.keeperData) {
        setBones(keeperAni.get(), &*f.keeperData);
        setTrans(keeper, &*f.keeperData, keeperAni.get(), true);
    }
    // Bounded by both lists: a frame may hold more or fewer poses than there are rebuilt bodies.
    for (std::size_t i = 0; i < enemeysForReplay.size() && i < f.enemeysData.size(); ++i) {
        setTrans(enemeysForReplay[i].get(), &f.enemeysData[i], nullptr, false);
        setBones(i < enemeysAni.size() ? enemeysAni[i].get() : nullptr, &f.enemeysData[i]);
    }
    for (std::size_t i = 0; i < friendsForReplay.size() && i < f.friendsData.size(); ++i) {
        setTrans(friendsForReplay[i].get(), &f.friendsData[i], nullptr, false);
        setBones(i < friendsAni.size() ? friendsAni[i].get() : nullptr, &f.friendsData[i]);
    }
    for (std::size_t i = 0; i < wallsForReplay.size() && i < f.wallsData.size(); ++i)
        setTrans(wallsForReplay[i].get(), &f.wallsData[i], nullptr, false);
    // Without event handling the call only poses the bodies, with no effects and no first-frame
    // notice.
    if (!needHandleEvent) return;
    // The whole list is searched, because results are added with an earlier frame number than the
    // events before them may have.
    for (const auto& e : shown->events)
        if (e->frame == value) handleEvent(*e);
    // Both frames count as first, so a run from the start notifies the listeners twice.
    if (value == 0 || value == 1) onFirstFrame.invoke();
}

void K4RReplayRecorder::handleEvent(const K4RReplayEventData& event) {
    HandleReplayEventCommand(event, this, links.slideTrail).excute();
}

// With the frames, so a sound or a goal in a steady frame costs no allocation.
K4RReplayData::EventPtr K4RReplayRecorder::keep(const K4RReplayEventData& event,
                                                std::optional<std::string_view> sound) const {
    // record() creates the store, so before the first recorded frame, or in a session that only
    // replays, the event is kept the manager's ordinary way.
    if (!_store) return K4RReplayManager::keep(event, sound);
    return std::allocate_shared<K4RReplayEventData>(ReplayFrameStore::Allocator<K4RReplayEventData>(_store),
                                                    event, sound, _store.get());
}
