#include "content/KickScene.h"

#include "ai/field/SlideTrail.h"
#include "content/EffectTemplates.h"
#include "content/GoalAndBall.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/ReplayCams.h"
#include "content/Stadium.h"
#include "content/TargetTemplates.h"
#include "controls/PlayerShootControl.h"
#include "core/Ball.h"
#include "core/Keeper.h"
#include "core/KickPlayersStatus.h"
#include "core/KickSession.h"
#include "core/Layers.h"
#include "core/ObjectsInScene.h"
#include "core/UICamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "kick/BatchPlayer.h"
#include "kick/DealWithDiffrentMode.h"
#include "kick/InitBullEyeCommand.h"
#include "kick/KickSceneSetUp.h"
#include "kick/KickStatusManager.h"
#include "kick/PutKickScenePlayers.h"
#include "kick/ReloadSceneWhenSpace.h"
#include "kick/cam/GameplayCams.h"
#include "kick/cam/MontageCam.h"
#include "looks/SetClothes.h"
#include "looks/SetNumber.h"
#include "looks/SetSkin.h"
#include "replay/K4RReplayRecorder.h"
#include "services/LM.h"
#include "ui/framework/UiLayouts.h"
#include "ui/match/KickEffects.h"
#include "ui/match/KickSceneUI.h"
#include "ui/replay/ReplayCDView.h"
#include "ui/replay/ReplayUI.h"
#include "ui/tutorial/ShowInGameHint.h"

namespace {

constexpr float kInterfaceDepth = 10;

// Draws the screens over the gameplay camera's picture, and nothing else.
void interfaceCamera(engine::World& world, int uiLayer) {
    engine::GameObject* go = world.createObject("UICamera");
    go->setLayer(uiLayer);
    auto* camera = go->addComponent<engine::Camera>();
    camera->depth = kInterfaceDepth;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = 1 << uiLayer;
    go->addComponent<UICamera>();
}

// What a body wears, as the looks components hold it.
ReplayLooks looksOf(engine::GameObject& body) {
    ReplayLooks l;
    if (const auto* skin = body.getComponentInChildren<SetSkin>(true)) {
        l.skin = skin->currentSkin;
        l.hairStyle = skin->currentHairStyle;
        l.hairColor = skin->currentHairColor;
        l.beardStyle = skin->currentBeardStyle;
    }
    if (const auto* clothes = body.getComponentInChildren<SetClothes>(true)) {
        l.shoes = clothes->currentShoes;
        l.kit = clothes->currentKit;
    }
    if (const auto* number = body.getComponentInChildren<SetNumber>(true)) l.number = number->currentNumber;
    return l;
}

// A rebuilt body dressed as recorded: the looks components wear these when the body is batched.
void dress(engine::GameObject& body, const ReplayLooks& l) {
    if (auto* skin = body.getComponentInChildren<SetSkin>(true)) {
        skin->currentSkin = l.skin.value_or(skin->currentSkin);
        skin->currentHairStyle = l.hairStyle.value_or(skin->currentHairStyle);
        skin->currentHairColor = l.hairColor.value_or(skin->currentHairColor);
        skin->currentBeardStyle = l.beardStyle.value_or(skin->currentBeardStyle);
    }
    if (auto* clothes = body.getComponentInChildren<SetClothes>(true)) {
        clothes->currentShoes = l.shoes.value_or(clothes->currentShoes);
        clothes->currentKit = l.kit.value_or(clothes->currentKit);
    }
    if (auto* number = body.getComponentInChildren<SetNumber>(true))
        number->currentNumber = l.number.value_or(number->currentNumber);
}

// Records every kick; in a replay it rebuilds the recorded kick with bodies of the player templates and
// opens the replay screen over it.
void replayRecorder(engine::World& world) {
    // The batched bodies of the last kick wear its kits, not the recording's.
    if (KickSession::isReplay) BatchPlayer::clearCache();
    auto* recorder = world.createObject("K4RReplayManager")->addComponent<K4RReplayRecorder>();
    recorder->fieldPlayerTemplate = kPlayerTemplate;
    recorder->keeperTemplate = kKeeperTemplate;
    recorder->wallTemplate = kPlayerModelTemplate;
    recorder->links.looksOf = looksOf;
    recorder->links.dress = dress;
    recorder->links.openReplayScreen = [] {
        if (ReplayUI* screen = ReplayUI::create()) screen->createMontageCam = [] { MontageCam::create(); };
    };
    recorder->links.createBullEye = InitBullEyeCommand::createBullEye;
    recorder->links.stillKeeper = [](engine::GameObject& keeper) {
        if (auto* own = keeper.getComponent<Keeper>()) own->setEnabled(false);
    };
    recorder->links.slideTrail = [](engine::GameObject& shoe) { SlideTrail::create(&shoe); };
}

}  // namespace

void buildKickScene(engine::World& world) {
    world.createObject("KickSession")->addComponent<KickSession>();
    // The goal's texts and the kick-end screens' parts are read, and the kick-end panel built hidden, with
    // the scene, not in the frame they show.
    LM::prepare();
    UiLayouts::of(world).prepare(ReplayCDView::LAYOUT);
    // The kick's screens (kick end, revive, tutorial) take taps.
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    auto* objects = world.createObject("ObjectsInScene")->addComponent<ObjectsInScene>();
    buildPitch(world);
    buildStadium(world);
    dressKickPitch(world);
    placeGoalAndBall(world, *objects);
    objects->bullEyeTemplate = kBullEyeTemplate;
    world.createObject("DealWithDiffrentMode")->addComponent<DealWithDiffrentMode>();
    world.createObject("ShowEffectWhenGoal")->addComponent<ShowEffectWhenGoal>()->effectPath =
        kGoalEffectTemplate;
    SlideTrail::prepare(world);

    // Made before the referee and the status, so the players stand when those start.
    engine::GameObject* setUp = world.createObject("KickSceneInit");
    auto* init = setUp->addComponent<KickSceneSetUp>();
    auto* put = setUp->addComponent<PutKickScenePlayers>();
    put->playerTemplate = kPlayerTemplate;
    put->keeperTemplate = kKeeperTemplate;
    put->modelTemplate = kPlayerModelTemplate;
    const GameplayCams cams = buildGameplayCams(world);
    cams.assignTo(*init);
    const int ui = Layers::getLayerMask(Layers::UI);
    for (const auto& cam : cams.byType) {
        if (cam && cam->cam) cam->cam->cullingMask &= ~(1 << ui);
    }
    engine::GameObject* replayCams = world.createObject(ReplayUI::CAMERAS);
    buildReplayCams(world, *replayCams->transform(), objects->ball->transform());
    for (engine::Camera* camera : replayCams->getComponentsInChildren<engine::Camera>(true))
        camera->cullingMask &= ~(1 << ui);
    interfaceCamera(world, ui);
    world.createObject("PlayerShootControl")->addComponent<PlayerShootControl>();

    world.createObject("KickStatusManager")->addComponent<KickStatusManager>();
    world.createObject("KickPlayersStatus")->addComponent<KickPlayersStatus>();
    world.createObject("ReloadSceneWhenSpace")->addComponent<ReloadSceneWhenSpace>();
    replayRecorder(world);
    // Career matches may be left from the kick; the tutorial and the side modes have their own ways out.
    if (isCareerMatch(KickSession::mode)) KickSceneUI::create();
    world.createObject("ShowInGameHint")->addComponent<ShowInGameHint>();
}
