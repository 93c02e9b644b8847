/*
 * Builds the start-up, save-slot, hub, season-test and title-celebration scenes. The menu builders
 * share menuCamera for their camera and event system, then hand over to a component or to a layout
 * instantiated through HubLayouts. buildChampionScene goes its own way: it lays out cups, titles
 * and players round one centre point on a real pitch, filling in the fields of SetChampionScene as
 * it goes, and adds its own event system and camera near the end.
 */
#include "content/MenuScenes.h"

#include <string>

#include "career/GMTTimer.h"
#include "career/K4RLeagueMatch.h"
#include "content/BodyRig.h"
#include "content/ContentUtil.h"
#include "content/Pitch.h"
#include "content/PlayerTemplates.h"
#include "content/Stadium.h"
#include "core/GameConfig.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MaterialAssets.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "kick/InitMatchCommands.h"
#include "kick/InitScene.h"
#include "kick/SetChampionScene.h"
#include "looks/PlayerModel.h"
#include "services/QualityComponents.h"
#include "services/QualityTargets.h"
#include "ui/hub/HubLayouts.h"
#include "ui/hub/MainView.h"
#include "ui/hub/SlotsView.h"
#include "ui/hub/TestNewLeaguePanel.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kHubLayout = "ui/league/LeagueMainView";
constexpr engine::Color kMenuBackground{0.063f, 0.149f, 0.239f, 1.0f};  // the hub's colour
constexpr engine::Color kSky{0.55f, 0.72f, 0.92f, 1.0f};
constexpr engine::Color kGold{0.95f, 0.78f, 0.25f, 1.0f};
constexpr engine::Color kSilver{0.8f, 0.82f, 0.86f, 1.0f};

void menuCamera(engine::World& world) {
    GameObject* go = world.createObject("Main Camera");
    go->setTag(engine::Camera::kMainCameraTag);
    go->addComponent<engine::Camera>()->backgroundColor = kMenuBackground;
    // The settings screen's change of grade reaches this one at once.
    go->addComponent<PostProcessLayer>();
    go->addComponent<QualityForFastAA2>();
    // The layouts' buttons get their taps through this. A scene that doesn't call menuCamera has
    // to make its own, as buildChampionScene does.
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
}

// The light of the menu screens' player figures, from above and in front.
void menuLight(engine::World& world) {
    GameObject* sun = world.createObject("Menu Light");
    sun->transform()->setEulerAngles({40, 20, 0});
    sun->addComponent<engine::Light>()->intensity = 0.8f;
}

GameObject* trophy(engine::World& world, const char* name, engine::Color colour, Vector3 at) {
    GameObject* cup = meshObject(world, name, engine::primitives::cylinder(0.25f, 0.9f),
                                 engine::Material::create(engine::ShaderKind::Lit, colour, name));
    cup->transform()->setPosition(at);
    return cup;
}

// Gives back an empty text with only its place, size and colour set; the caller keeps the pointer
// so that the words can be filled in later.
engine::TextMesh* title(engine::World& world, const char* name, Vector3 at) {
    GameObject* go = world.createObject(name);
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, 180, 0});  // read from the camera's side
    auto* text = go->addComponent<engine::TextMesh>();
    text->characterSize = 0.35f;
    text->color = kGold;
    return text;
}

}  // namespace

void buildInitScene(engine::World& world) {
    menuCamera(world);
    // The daily gift's clock: it asks its servers from the start and lives on through every scene.
    world.createObject("GMTTimer")->addComponent<GMTTimer>();
    world.createObject("InitScene")->addComponent<InitScene>();
}

void buildSlotsScene(engine::World& world) {
    menuCamera(world);
    HubLayouts::of(world).instantiate(SlotsView::LAYOUT);
}

void buildLeagueScene(engine::World& world) {
    menuCamera(world);
    menuLight(world);
    HubLayouts::of(world).instantiate(kHubLayout);
}

void buildHubDevPage(engine::World& world) {
    menuCamera(world);
    // The camera is made before this check, so a run without the flag still shows the plain menu
    // background, with the reason in the log.
    if (!world.developerMode()) {
        engine::Log::error("the hub's developer page needs --developer");
        return;
    }
    HubLayouts::of(world).instantiate(MainView::LAYOUT);
}

void buildTestNewLeague(engine::World& world) {
    menuCamera(world);
    HubLayouts::of(world).instantiate(TestNewLeaguePanel::LAYOUT);
}

void buildChampionScene(engine::World& world) {
    buildPitch(world);
    // Everything below is placed from this point, 12 m in front of the goal on the pitch's side,
    // since the pitch runs from the goal towards negative z.
    const Vector3 centre = GameConfig::doorPos + Vector3{0, 0, -12};
    auto* scene = world.createObject("SetChampionScene")->addComponent<SetChampionScene>();
    scene->normalCup = trophy(world, "normalCup", kSilver, centre + Vector3{0, 0.45f, 0});
    scene->wcCup = trophy(world, "wcCup", kGold, centre + Vector3{0, 0.45f, 0});
    // Both cups stand on the same spot, so just one may be active at a time; the silver one is
    // showing until the scene component decides otherwise.
    scene->wcCup->setActive(false);
    scene->txt1 = title(world, "txt1", centre + Vector3{0, 2.6f, 0});
    scene->txt2 = title(world, "txt2", centre + Vector3{0, 2.0f, 0});
    // The player in the middle, two team-mates beside him, all in the match's kit.
    for (float x : {0.0f, -2.0f, 2.0f}) {
        // The camera looks along positive z, so the half turn makes the figures face it. The
        // middle one stands 0.9 m behind the cup and the others 0.5 m, which leaves the cup in
        // front of them all.
        GameObject* player = buildPlayerBody(world);
        player->transform()->setPosition(centre + Vector3{x, 0, x == 0 ? 0.9f : 0.5f});
        player->transform()->setEulerAngles({0, 180, 0});
        // Kinematic, so that gravity and contacts don't move a figure from its place.
        if (auto* rb = player->getComponent<engine::Rigidbody>()) rb->setIsKinematic(true);
        auto* model = player->addComponent<PlayerModel>();
        model->isMyPlayer = false;  // the scene dresses them
        // The order of the loop is the order of the list: the middle player is first, then the
        // ones at x = -2 and x = 2.
        scene->players.emplace_back(model);
    }
    // The buttons are found by their paths in the layout. If the layout or a button isn't there,
    // that field of the scene keeps its default and the rest is still built.
    if (GameObject* canvas = HubLayouts::of(world).instantiate(SetChampionScene::LAYOUT)) {
        engine::Transform* t = canvas->transform();
        if (engine::Transform* b = t->find(SetChampionScene::CONTINUE_BTN))
            scene->continueBtn = b->gameObject();
        if (engine::Transform* b = t->find(SetChampionScene::SHARE_BTN)) scene->shareBtn = b->gameObject();
    }
    world.createObject("EventSystem")->addComponent<engine::EventSystem>();
    buildStadium(world);
    // Looks up the ground by the name buildPitch gives it, so the two must change together. A
    // match on ground 3 asks for "grounds/groundMatCele3", no match at all asks for number 1, and
    // where no such material exists the ground keeps the one it has.
    if (GameObject* ground = world.find("Ground")) {
        const K4RLeagueMatch* match = K4RLeagueMatch::instance();
        const std::string cele = "grounds/groundMatCele" + std::to_string(match ? match->ground : 1);
        if (auto* r = ground->getComponent<engine::MeshRenderer>(); r && engine::MaterialAssets::exists(cele))
            r->setSharedMaterial(engine::MaterialAssets::load(cele));
    }
    GameObject* cam = world.createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    auto* camera = cam->addComponent<engine::Camera>();
    camera->fieldOfView = 45.0f;
    camera->backgroundColor = kSky;
    cam->addComponent<PostProcessLayer>();
    cam->addComponent<QualityForFastAA2>();
    // Seven metres back and 2.2 m up, tilted slightly down to a point 1.2 m above the centre, so
    // that cup, players and the titles above them share the picture.
    cam->transform()->setPosition(centre + Vector3{0, 2.2f, -7});
    cam->transform()->lookAt(centre + Vector3{0, 1.2f, 0});
}
