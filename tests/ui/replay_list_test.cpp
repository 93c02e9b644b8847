// The replay list: the slot's replays newest first with their dates and the count of used slots,
// watching one or all, deleting with its confirmations and the row folding away, and the way back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../replay/ReplayFixtures.h"
#include "ScreenFixture.h"
#include "career/K4RGlobalSession.h"
#include "core/KickSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DataFolder.h"
#include "replay/FullReplayData.h"
#include "replay/GZip.h"
#include "replay/K4RReplayCookie.h"
#include "support/TestSupport.h"
#include "ui/framework/Alert.h"
#include "ui/framework/GameHint.h"
#include "ui/framework/SimpleVList.h"
#include "ui/replay/K4RReplayAllControler.h"
#include "ui/replay/ReplayListView.h"
#include "ui/replay/ReplayRender.h"

namespace {

constexpr int kSlot = 1;

// Works on real replay files in a temporary folder, so the list is tested through the same
// reading, sorting and deleting as in play.
class ReplayList : public ScreenTest {
protected:
    // The list view is given no slot when created; the career set here is what ties it to kSlot.
    // The folder root comes first so that nothing is looked up outside the temporary one.
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        K4RGlobalStatusVO career;
        career.saveSlotID = kSlot;
        K4RGlobalCookie::setCurrentLeagueData(career);
    }

    // Writes a replay as a serialised and compressed file, and returns its name, which carries the
    // time, version and slot that the list works from. The folder is made first because an
    // ofstream does not create one.
    std::string put(std::uint32_t sec, int slot = kSlot, int ver = K4RReplayCookie::REPLAY_VER) {
        const std::string name = K4RReplayCookie::replayNameAt(sec, ver, 0, 1, 2, slot);
        FullReplayData full;
        full.name = name;
        full.data = replay_test::recording(30);
        platform::DataFolder::ensureFolder(K4RReplayCookie::FOLDER);
        std::ofstream(platform::DataFolder::path(std::string(K4RReplayCookie::FOLDER) + name),
                      std::ios::binary)
            << *GZip::Compress(K4RReplayCookie::SerializeObject(full));
        return name;
    }
    ReplayListView* open() {
        ReplayListView* view = ReplayListView::create(false);
        frames(3);
        return view;
    }
    // The world gives no promise of screen order, so active rows are sorted by their place among
    // their siblings. Rows of every open list are found, so a test must destroy one list before it
    // opens the next.
    std::vector<ReplayRender*> rows() const {
        std::vector<ReplayRender*> out;
        for (ReplayRender* r : world.findObjectsOfType<ReplayRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        std::sort(out.begin(), out.end(), [](ReplayRender* a, ReplayRender* b) {
            return a->transform()->siblingIndex() < b->transform()->siblingIndex();
        });
        return out;
    }
    static std::string nameOf(const ReplayRender* r) { return r->dataAs<SimpleReplayData>()->name; }
    static std::string timeOf(const ReplayRender* r) {
        return r->transform()
            ->find(ReplayRender::TIME_TXT)
            ->gameObject()
            ->getComponent<engine::Text>()
            ->text();
    }
    // The frame after the tap lets a follow-up alert take over, so two calls in a row answer two
    // questions. A failed assertion here leaves this helper only, not the test.
    void okAlert() {
        Alert* alert = world.findObjectOfType<Alert>();
        ASSERT_TRUE(alert);
        alert->onOk();
        frames(1);
    }

    platform::test::TempDir dir;
};

TEST_F(ReplayList, ListsTheSlotsReplaysNewestFirstWithTheirDatesAndTheCount) {
    // The three times fall on different days, so the rows differ in date as well as in order.
    // Files are written oldest first, the reverse of what the list must show.
    const std::string oldest = put(100);
    const std::string middle = put(86400 + 5);
    const std::string newest = put(2 * 86400);
    put(300, 2);  // another slot's
    ReplayListView* view = open();
    ASSERT_TRUE(view);
    const std::vector<ReplayRender*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(nameOf(shown[0]), newest);
    EXPECT_EQ(nameOf(shown[1]), middle);
    EXPECT_EQ(nameOf(shown[2]), oldest);
    EXPECT_EQ(timeOf(shown[1]), SimpleReplayData(middle).date());
    EXPECT_EQ(view->numTxt->text(), "REPLAYS(3/100)");
    EXPECT_FALSE(view->noReplayHint->activeSelf());
    EXPECT_TRUE(view->playAllBtn->getComponent<engine::Button>()->interactable());
}

TEST_F(ReplayList, WithoutReplaysTheHintShowsAndPlayAllOnlySaysSo) {
    ReplayListView* view = open();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(view->numTxt->text(), "REPLAYS(0/100)");
    EXPECT_TRUE(view->noReplayHint->activeSelf());
    EXPECT_FALSE(view->playAllBtn->getComponent<engine::Button>()->interactable());
    // Called past the disabled button, to show that the method itself refuses and starts no
    // controller.
    view->playAllReplays();
    ASSERT_TRUE(GameHint::instance());
    EXPECT_EQ(GameHint::instance()->color, engine::Color::red);
    EXPECT_FALSE(K4RReplayAllControler::instance());
}

TEST_F(ReplayList, PlayAllTakesTheCurrentVersionsInTheFoldersOrderAndOneRowPlaysAlone) {
    const std::string a = put(100);
    put(150, kSlot, K4RReplayCookie::REPLAY_VER + 1);  // another version's: listed, not played
    const std::string b = put(200);
    ReplayListView* view = open();
    EXPECT_EQ(rows().size(), 3u);
    // The list shows three rows, newest first, but playing runs oldest first and leaves out the
    // other version: a at 100, then b at 200.
    view->playAllReplays();
    ASSERT_TRUE(K4RReplayAllControler::instance());
    std::vector<std::string> played;
    for (const auto& r : K4RReplayAllControler::instance()->replayList)
        played.push_back(r.name);
    EXPECT_EQ(played, (std::vector<std::string>{a, b}));
    EXPECT_EQ(KickSession::mode, KickGameMode::REPLAY);
    EXPECT_TRUE(KickSession::isReplay);
    // The controller is reached through a single instance, so the old one must be gone before the
    // next play can be checked.
    engine::destroy(K4RReplayAllControler::instance()->gameObject());
    frames(1);

    view->playSingleReplay(a);
    ASSERT_TRUE(K4RReplayAllControler::instance());
    ASSERT_EQ(K4RReplayAllControler::instance()->replayList.size(), 1u);
    EXPECT_EQ(K4RReplayAllControler::instance()->replayList[0].name, a);
    // This remembered name outlives the view and is what lets the reopened list find and select
    // the watched row.
    EXPECT_EQ(K4RGlobalSession::instance()->selectedReplay, a);
    engine::destroy(K4RReplayAllControler::instance()->gameObject());
    engine::destroy(view->gameObject());
    frames(1);

    // Back from watching: the row watched is selected, its delete button shown.
    open();
    ReplayRender* watched = nullptr;
    for (ReplayRender* r : rows())
        if (nameOf(r) == a) watched = r;
    ASSERT_TRUE(watched);
    EXPECT_TRUE(watched->delBtn->activeSelf());
    EXPECT_TRUE(watched->selectedBG->activeSelf());
    EXPECT_FALSE(watched->icon->activeSelf());
}

TEST_F(ReplayList, ADeletedRowGoesWithItsFileAfterTwoConfirmationsForAnOldReplay) {
    const std::string keep = put(100);
    // Written with a later time than the other, so the old version's replay is the top row.
    const std::string old = put(200, kSlot, 0);
    ReplayListView* view = open();
    ASSERT_EQ(rows().size(), 2u);
    ReplayRender* row = rows()[0];
    ASSERT_EQ(nameOf(row), old);
    row->play();  // another version: offers to delete, then asks again
    okAlert();
    okAlert();
    // The count, the label and the file change as soon as the second confirmation is given, while
    // the row itself is still on screen folding away.
    EXPECT_TRUE(row->isDeleting());
    EXPECT_EQ(view->num, 1);
    EXPECT_EQ(view->numTxt->text(), "REPLAYS(1/100)");
    EXPECT_EQ(K4RReplayCookie::getAllReplays(kSlot).size(), 1u);
    // The reference turns false once its object is destroyed, so the end of the row can be checked
    // without touching a dead pointer.
    engine::Ref<ReplayRender> folding(row);
    runFor(ReplayRender::COLLAPSE_DELAY + 0.05f);
    frames(ReplayRender::COLLAPSE_FRAMES + 1);
    EXPECT_FALSE(folding);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), keep);

    // Deleting directly asks once, unlike playing a replay of another version, which first offers
    // the deletion.
    rows()[0]->deleteReplay();
    okAlert();
    EXPECT_EQ(view->num, 0);
    EXPECT_TRUE(view->noReplayHint->activeSelf());
    EXPECT_TRUE(K4RReplayCookie::getAllReplays(kSlot).empty());
}

TEST_F(ReplayList, AReplayThatCouldNotBeReadIsSaidInRedWhenTheListReopensAndClosingGoesBackToTheLeague) {
    // Set before the list is created, because the message is given on opening.
    ReplayListView::setFailedReplay("R_1_5_0_1_2_1.k4r");
    ReplayListView* view = open();
    ASSERT_TRUE(GameHint::instance());
    EXPECT_EQ(GameHint::instance()->color, engine::Color::red);
    // Puts the session in the state that watching leaves behind, so the checks after closing prove
    // that both the mode and the selection were reset.
    KickSession::mode = KickGameMode::REPLAY;
    K4RGlobalSession::instance()->selectedReplay = "x";
    view->onClose();
    frames(1);
    EXPECT_EQ(KickSession::mode, KickGameMode::LEAGUE);
    EXPECT_TRUE(K4RGlobalSession::instance()->selectedReplay.empty());
    EXPECT_FALSE(world.findObjectOfType<ReplayListView>());
}

}  // namespace
