/*
 * Builds player bodies, lets the world step once so that their skin, clothes and number components
 * dress them, then compares the chosen indices and the resulting materials with what the career,
 * the seeded draws or a recording call for. The mode, the session, the match and the career data
 * are shared state that the dressing reads, so each test sets what it needs before that step.
 * Dressed bodies are also cached in BatchPlayer, and tests that dress bodies in turn under
 * different conditions clear it between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LooksFixture.h"
#include "career/K4REventMatchVO.h"
#include "looks/PlayerColors.h"

namespace {

int shoesOf(engine::GameObject* body) {
    return body->getComponent<SetClothes>()->currentShoes;
}

// Reads the colour from the first shoe renderer's property block, not from its material. It tells
// what is drawn, where shoesOf tells which index was chosen.
engine::Color shoeColour(engine::GameObject* body) {
    return body->getComponent<SetClothes>()
        ->shoseRender1->propertyBlock()
        .getColor(engine::Material::kColor)
        .value();
}

// The striker of a league kick wears the career's looks and number; a team-mate his own seeded draws.
TEST_F(LooksTest, TheStrikerWearsTheCareersLooksAndTeamMatesTheirSeededDraws) {
    // The six values all differ, so a look read from the wrong career field would show up as a
    // wrong number below.
    K4RGlobalStatusVO career;
    career.mySkinColor = 5;
    career.myShoes = 6;
    career.myHairStyle = 7;
    career.myHairColor = 2;
    career.myBeardStyle = 3;
    career.myNumber = 11;
    K4RGlobalCookie::setCurrentLeagueData(career);
    league(20, 2);
    engine::GameObject* kicker = body(true);
    engine::GameObject* mate = body(true);
    // Both bodies are made the same way; this assignment alone makes the first one the striker, so
    // it has to come before the step that dresses them.
    session->playerKicker = kicker;
    world.step();

    auto* skin = kicker->getComponent<SetSkin>();
    EXPECT_EQ(skin->currentSkin, 5);
    EXPECT_EQ(skin->currentHairStyle, 7);
    EXPECT_EQ(skin->currentHairColor, 2);
    EXPECT_EQ(skin->currentBeardStyle, 3);
    EXPECT_EQ(shoesOf(kicker), 6);
    EXPECT_EQ(kicker->getComponent<SetClothes>()->currentKit, 20);
    EXPECT_EQ(kicker->getComponent<SetNumber>()->currentNumber, 11);
    const auto* colors = kicker->getComponent<PlayerColors>();
    // From here on the drawn result is checked against the index: shoes 6 must give the seventh
    // colour of the palette, and hair style 7 the texture "head/7".
    EXPECT_EQ(shoeColour(kicker), colors->shoesColors[6]);
    EXPECT_EQ(head(kicker)->materialFor(0)->getColor(engine::Material::kSkinColor), colors->skinColors[5]);
    EXPECT_EQ(head(kicker)->materialFor(0)->mainTexture(), engine::MaterialAssets::texture("head/7"));
    // The count is asserted before material 1 is read, since a head without a beard has a single
    // material.
    ASSERT_EQ(head(kicker)->sharedMaterials().size(), 2u);  // the beard
    EXPECT_EQ(head(kicker)->materialFor(1)->mainTexture(), engine::MaterialAssets::texture("beard/3"));
    ASSERT_EQ(merged(kicker)->sharedMaterials().size(), 2u);  // the number over the shirt
    EXPECT_EQ(merged(kicker)->materialFor(1)->mainTexture(), engine::MaterialAssets::texture("number/11"));
    EXPECT_EQ(merged(kicker)->materialFor(1)->color(), KitAndSkinHelper::numberColorOfKit(20));
    // The merged body carries the skin colour too, and it has to match the head's or the neck
    // would show a seam.
    EXPECT_EQ(merged(kicker)->materialFor(0)->getColor(engine::Material::kSkinColor), colors->skinColors[5]);

    // The team-mate's draws come from his index in the list, one source per component.
    Randomor skinSource(1), shoeSource(1);
    auto* mateSkin = mate->getComponent<SetSkin>();
    // The expected draws must be made in the component's own order: skin, hair style, hair colour.
    // Swapping two of these lines would take the wrong value from the sequence.
    EXPECT_EQ(mateSkin->currentSkin, skinSource.Range(0, 4));
    EXPECT_EQ(mateSkin->currentHairStyle, skinSource.Range(0, 11));
    EXPECT_EQ(mateSkin->currentHairColor, skinSource.Range(0, 3));
    EXPECT_EQ(mateSkin->currentBeardStyle, 0);
    EXPECT_EQ(head(mate)->sharedMaterials().size(), 1u);
    // The shoes come from a second source with the same seed 1, so this is its first draw,
    // untouched by the three made for the skin.
    EXPECT_EQ(shoesOf(mate), shoeSource.Range(0, 3));
    // The number is checked for membership in the list, not for an exact draw, and must differ
    // from the striker's 11.
    int number = mate->getComponent<SetNumber>()->currentNumber;
    EXPECT_NE(number, 11);
    EXPECT_TRUE(std::ranges::count(KitAndSkinHelper::friendNumbers, number));
}

// Within a run the same layout dresses the same way, kick after kick.
TEST_F(LooksTest, TheSameLayoutDressesTheSameWayInTheNextKick) {
    league(16, 2);
    auto looks = [](engine::GameObject* b) {
        auto* s = b->getComponent<SetSkin>();
        return std::vector<int>{s->currentSkin, s->currentHairStyle, s->currentHairColor,
                                b->getComponent<SetClothes>()->currentShoes};
    };
    std::vector<engine::GameObject*> bodies = {body(true), body(true), body(false), body(false)};
    std::vector<std::vector<int>> first;
    first.reserve(bodies.size());
    world.step();
    for (auto* b : bodies)
        first.push_back(looks(b));

    // A second world with its own session stands for the next kick. Its bodies join the lists in
    // the same order, two friends and then two opponents, so each gets the same index and with it
    // the same seed.
    engine::World next;
    session = next.createObject("KickSession")->addComponent<KickSession>();
    std::vector<engine::GameObject*> again;
    for (bool side : {true, true, false, false}) {
        engine::GameObject* go = buildFieldPlayer(next);
        go->getComponent<BasePlayer>()->setIsFriend(side);
        (side ? session->teamMates : session->enemeys).emplace_back(go);
        again.push_back(go);
    }
    next.step();
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(looks(again[i]), first[i]) << "body " << i;
    // The fixture's world is made current again before the local one is destroyed at the end of
    // the test.
    world.makeCurrent();
}

// Team-mates of a dark-skinned national team draw dark skin tones; opponents of another team light ones.
TEST_F(LooksTest, DarkSkinnedTeamsDrawTheDarkTones) {
    K4REventMatchVO event;
    event.myTeam = 10037;
    event.enemeyTeam = 10001;
    KickSession::mode = KickGameMode::EVENTS;
    K4RLeagueMatch::create(K4RAgainstVO(event), {}, 0);
    std::vector<engine::GameObject*> mates, opponents;
    // Six bodies a side give several seeds, so one lucky draw cannot pass the test. Tone 4 is the
    // border: mates must be at 4 or above, opponents below it.
    for (int i = 0; i < 6; ++i) {
        mates.push_back(body(true));
        opponents.push_back(body(false));
    }
    world.step();
    for (auto* m : mates)
        EXPECT_GE(m->getComponent<SetSkin>()->currentSkin, 4);
    for (auto* o : opponents)
        EXPECT_LT(o->getComponent<SetSkin>()->currentSkin, 4);
}

// A recording's looks are worn as written; looks past what exists are made safe instead of read.
TEST_F(LooksTest, AReplayWearsTheRecordedLooksMadeSafe) {
    KickSession::mode = KickGameMode::REPLAY;
    KickSession::isReplay = true;
    session = nullptr;  // a replayed kick has no session
    struct Recorded {
        int kit, shoes, skin, style, color, beard, number;
    };
    // The first row is within range throughout; in the second every field is outside it, with the
    // skin below zero.
    const Recorded cases[] = {{12, 4, 2, 3, 1, 5, 14}, {555, 99, -3, 40, 7, 99, 77}};
    std::vector<engine::GameObject*> bodies;
    for (const Recorded& r : cases) {
        engine::GameObject* b = body(true);
        auto* clothes = b->getComponent<SetClothes>();
        // The looks are written before the step, because the dressing reads these fields then.
        clothes->currentKit = r.kit;
        clothes->currentShoes = r.shoes;
        auto* skin = b->getComponent<SetSkin>();
        skin->currentSkin = r.skin;
        skin->currentHairStyle = r.style;
        skin->currentHairColor = r.color;
        skin->currentBeardStyle = r.beard;
        b->getComponent<SetNumber>()->currentNumber = r.number;
        bodies.push_back(b);
        BatchPlayer::clearCache();  // each dresses its own kit
        world.step();
    }
    const auto* colors = bodies[0]->getComponent<PlayerColors>();
    EXPECT_EQ(bodies[0]->getComponent<SetClothes>()->currentKit, 12);
    EXPECT_EQ(shoeColour(bodies[0]), colors->shoesColors[4]);
    EXPECT_EQ(head(bodies[0])->materialFor(0)->mainTexture(), engine::MaterialAssets::texture("head/3"));
    EXPECT_EQ(head(bodies[0])->materialFor(1)->mainTexture(), engine::MaterialAssets::texture("beard/5"));
    EXPECT_EQ(merged(bodies[0])->materialFor(1)->mainTexture(), engine::MaterialAssets::texture("number/14"));

    engine::GameObject* odd = bodies[1];
    // Out-of-range values are not all treated alike. Shoes 99 and hair colour 7 end at the last
    // entry, and skin -3 at the first; hair style 40 becomes 10. Kit 555 falls back to the
    // default, beard 99 to none and number 77 to 9.
    EXPECT_EQ(odd->getComponent<SetClothes>()->currentKit, KitAndSkinHelper::myKitDefault);
    EXPECT_EQ(shoeColour(odd), colors->shoesColors.back());
    EXPECT_EQ(head(odd)->materialFor(0)->getColor(engine::Material::kSkinColor), colors->skinColors.front());
    EXPECT_EQ(head(odd)->materialFor(0)->mainTexture(), engine::MaterialAssets::texture("head/10"));
    EXPECT_EQ(head(odd)->materialFor(0)->color(), colors->hairColors.back());
    EXPECT_EQ(head(odd)->sharedMaterials().size(), 1u);
    EXPECT_EQ(merged(odd)->materialFor(1)->mainTexture(), engine::MaterialAssets::texture("number/9"));
}

// Numbers are drawn in the league and event kicks (and the others with a shirt), never in the dart,
// coin, tutorial and training kicks; opponents only at the highest graphics quality.
TEST_F(LooksTest, DartCoinTutorialAndTrainingKicksShowNoNumbers) {
    for (KickGameMode mode : {KickGameMode::DART_KICK, KickGameMode::COIN_KICK, KickGameMode::TUTO,
                              KickGameMode::TRAINING, KickGameMode::FREE_KICK}) {
        KickSession::mode = mode;
        engine::GameObject* b = body(true);
        world.step();
        // The free kick is the contrast case: two materials mean the number is drawn over the
        // shirt, one means it is not.
        bool shown = mode == KickGameMode::FREE_KICK;
        EXPECT_EQ(merged(b)->sharedMaterials().size(), shown ? 2u : 1u) << static_cast<int>(mode);
        // The number is 9 in all five modes, so only the material count tells whether it is shown.
        EXPECT_EQ(b->getComponent<SetNumber>()->currentNumber, 9);
        // Without this, the next mode's body could be dressed from the one cached under the mode
        // before.
        BatchPlayer::clearCache();
    }
}

}  // namespace
