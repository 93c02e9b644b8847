// The screens the more page opens: the language chooser, the feedback form against a loopback server,
// the developer's settings panel, and the rating prompts' answers as a table of the two preferences.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "career/Cookie.h"
#include "core/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "levelgen/DifficultyUtil.h"
#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/OpenUrl.h"
#include "services/SendToGoogleForm.h"
#include "support/LayoutBinding.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"
#include "ui/economy/EconomyTest.h"
#include "ui/framework/SimpleVList.h"
#include "ui/framework/StageLoading.h"
#include "ui/hub/ChooseLangView.h"
#include "ui/hub/FeedbackView.h"
#include "ui/hub/HubLayouts.h"
#include "ui/hub/PreRateView.h"
#include "ui/hub/RateAlert.h"
#include "ui/hub/SettingView.h"
#include "ui/hub/TempSettingView.h"

namespace {

using platform::DeviceFacts;

// Opens the screens through their own create functions, with no hub behind them, and checks what
// the player's answers store, send and open. The base fixture registers an empty league scene and
// lists the scenes loaded, so a rebuilt hub shows as an entry in that list. A second fixture adds
// a loopback server and helpers for the feedback form. Results are read from the preferences, the
// hint on the screen, the bodies the server received and the analytics log.
constexpr float kPopIn = 0.5f;  // a panel's zoom has ended

class MoreScreens : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // An empty scene is enough, since the tests look only at whether and when it is loaded.
        world.registerScene("LeagueScene", [](engine::World&) {});
        world.sceneLoaded().add([this](const std::string& name) { loads.push_back(name); });
    }
    void clickObject(engine::GameObject* o) {
        // Rectangles are right only after the layout has run; the centre of a row just created
        // could otherwise be an old one, and the click would miss it.
        engine::Canvas::forceUpdateCanvases();
        driver.click(engine::RectTransform::of(o)->worldRect().center());
        frames();
    }
    // The visible languages in the order of the list, by their place among the siblings. The tests
    // pick a language by its index here, so this order must not depend on the world's search.
    std::vector<LangRender*> rows() const {
        std::vector<LangRender*> out;
        for (LangRender* r : world.findObjectsOfType<LangRender>())
            if (r->gameObject()->activeInHierarchy()) out.push_back(r);
        std::sort(out.begin(), out.end(), [](LangRender* a, LangRender* b) {
            return a->transform()->siblingIndex() < b->transform()->siblingIndex();
        });
        return out;
    }
    std::vector<std::string> loads;
};

// Checks that every path listed for a layout is there with the component its screen expects. An
// object renamed in a layout then fails here with its path, and not later as a missing button in a
// screen.
TEST_F(MoreScreens, TheLayoutsHoldWhatTheirScreensFind) {
    using engine::Button;
    using ui_test::bind;
    HubLayouts::of(world);
    const std::vector<std::pair<const char*, std::vector<ui_test::Binding>>> layouts = {
        {SettingView::LAYOUT,
         {bind<SettingView>(""), bind<engine::Text>("Panel/graphicBtn/Text"),
          bind<engine::Text>("Panel/soundBtn/Text"), bind<engine::Text>("Panel/vibBtn/Text"),
          bind<engine::Text>("Panel/dargAssitBtn/Text"), bind<Button>("Panel/closeBtn"),
          bind<Button>("Panel/slotsBtn")}},
        {ChooseLangView::LAYOUT,
         {bind<ChooseLangView>(""), bind<SimpleVList>("Panel/scroll/viewport/content"), bind<Button>("bg"),
          bind<Button>("Panel/okBtn"), bind<Button>("Panel/helpBtn")}},
        {"ui/LangRender", {bind<LangRender>(""), bind<engine::Text>("txt"), bind<engine::Toggle>("toggle")}},
        {FeedbackView::LAYOUT,
         {bind<FeedbackView>(""), bind<engine::Text>("Panel/titleTxt"),
          bind<engine::InputField>("Panel/msgTxt"), bind<engine::InputField>("Panel/mailTxt"),
          bind<Button>("Panel/sendBtn"), bind<Button>("Panel/cancelBtn"), bind<Button>("bg"),
          bind<engine::RectTransform>("Panel/loading")}},
        {RateAlert::LAYOUT,
         {bind<RateAlert>(""), bind<Button>("Panel/rateBtn"), bind<engine::Text>("Panel/cancelBtn/Text")}},
        {PreRateView::LAYOUT,
         {bind<PreRateView>(""), bind<Button>("Panel/goodBtn"), bind<Button>("Panel/fineBtn"),
          bind<Button>("Panel/badBtn")}},
        {TempSettingView::LAYOUT,
         {bind<TempSettingView>(""), bind<engine::Slider>("Panel/diffSlider"),
          bind<engine::Slider>("Panel/qulitySlider"), bind<Button>("Panel/fps30Btn"),
          bind<Button>("Panel/fps60Btn"), bind<Button>("Panel/closeBtn")}},
    };
    for (const auto& [layout, bindings] : layouts) {
        engine::GameObject* root = ui_test::expectLayoutBinds(world, layout, bindings);
        // The root goes before the next layout is loaded, so that one layout's objects cannot be
        // found in place of another's.
        if (root) world.destroy(root);
        frames();
    }
}

TEST_F(MoreScreens, TheLanguageChooserAppliesAnotherLanguageOnlyOnConfirm) {
    ChooseLangView::create();
    runFor(kPopIn);
    std::vector<LangRender*> langs = rows();
    ASSERT_EQ(langs.size(), ChooseLangView::CODES.size());
    std::vector<std::string> names, marked;
    for (LangRender* r : langs) {
        names.push_back(r->txt->text());
        // The row's label is the name to read, while its data is the language code, so the marked
        // row is compared by code.
        if (r->toggle->isOn()) marked.push_back(*r->dataAs<std::string>());
    }
    EXPECT_EQ(names.front(), "English");
    // The list and the language table have different orders: row 7 of the list is number 0 in the
    // table, and French, chosen below, is row 4 of the list but number 6 in the table.
    EXPECT_EQ(names[7], LM::getText("lang0")) << "zh is the first of the language table";
    EXPECT_EQ(marked, std::vector<std::string>{"en"});
    EXPECT_EQ(find("ChooseLangView/Panel/helpBtn"), nullptr) << "no call for translators by default";

    // The current language confirmed: nothing happens.
    clickObject(langs[0]->gameObject());
    driver.click("ChooseLangView/Panel/okBtn");
    // Two seconds are longer than the 1.5 s after which a change rebuilds the hub, so an empty
    // list of loads means that none is on its way.
    runFor(2);
    EXPECT_EQ(find("ChooseLangView"), nullptr);
    EXPECT_EQ(StageLoading::instance(), nullptr);
    EXPECT_TRUE(loads.empty());

    // Another one, then the background: nothing is applied.
    ChooseLangView::create();
    runFor(kPopIn);
    clickObject(rows()[1]->gameObject());
    // This point is near the corner of the screen, outside the panel, so the click goes to the
    // background.
    driver.click(engine::Vector2{40, 40});
    frames();
    EXPECT_EQ(find("ChooseLangView"), nullptr);
    EXPECT_EQ(LM::CURRENT_LANG(), LM::ENGLISH);

    // French confirmed: stored by its place in the language table, the hub rebuilt 1.5 s later.
    ChooseLangView::create();
    runFor(kPopIn);
    langs = rows();
    clickObject(langs[4]->gameObject());
    EXPECT_TRUE(langs[4]->toggle->isOn());
    EXPECT_FALSE(langs[0]->toggle->isOn()) << "one mark at a time";
    driver.click("ChooseLangView/Panel/okBtn");
    EXPECT_EQ(Cookie::lang(), 6);
    EXPECT_EQ(LM::CURRENT_LANG(), 6);
    ASSERT_NE(StageLoading::instance(), nullptr);
    EXPECT_EQ(StageLoading::instance()->msg, LM::getText("loading")) << "in the new language";
    // The two waits close in on the 1.5 s from both sides: nothing is loaded after 1.4 s, and the
    // scene is there after 1.6 s.
    runFor(1.4f);
    EXPECT_TRUE(loads.empty());
    runFor(0.2f);
    EXPECT_EQ(loads, std::vector<std::string>{"LeagueScene"});
}

// Adds a local server with two paths, /form answering 200 and /broken answering 500, so that
// success and failure come from real replies. Its helpers open the form, fill in its fields and
// send it.
class Feedback : public MoreScreens {
protected:
    void SetUp() override {
        MoreScreens::SetUp();
        ::setenv("no_proxy", "127.0.0.1", 1);
        server.serve("/form", "200 OK", "", "thanks");
        server.serve("/broken", "500 Internal Server Error", "", "oops");
    }
    FeedbackView* open(bool forBadReview) {
        FeedbackView* view = FeedbackView::create(forBadReview);
        runFor(kPopIn);
        return view;
    }
    // The click puts the focus in the field first, since the driver's typing names no field of its
    // own.
    void type(const char* field, const std::string& text) {
        driver.click(std::string("FeedbackView/Panel/") + field);
        driver.type(text);
    }
    // Sends to that path and runs frames until the post has answered.
    void sendTo(const std::string& path) {
        // The address is a setting written just before the click, so the same open form can be
        // sent to one path and then to another.
        platform::SettingsStore::shared().setString(SendToGoogleForm::URL_SETTING, server.url(path));
        driver.click("FeedbackView/Panel/sendBtn");
        // The sender's object is in the world as long as the post is under way, so its absence
        // means the post is over. The socket works in real time, hence the short pauses between
        // steps, and the deadline keeps a lost reply from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (world.find("SendToGoogleForm") && std::chrono::steady_clock::now() < deadline) {
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        frames();
    }
    // Without a hint the text is empty, so a missing hint fails the comparison and is not read
    // through a null pointer.
    static std::string hintText() {
        GameHint* hint = GameHint::instance();
        return hint ? hint->desc : "";
    }
    platform::test::LoopbackServer server;
};

TEST_F(Feedback, ASentMessageIsThankedInGreenUnderThisInstallationsIdentifier) {
    FeedbackView* view = open(false);
    EXPECT_EQ(view->titleTxt->text(), LM::getText("feedback2"));
    EXPECT_TRUE(view->bgBtn->interactable());
    // The button has to wake once the fields are filled, which is checked again after the typing.
    EXPECT_FALSE(view->sendBtn->interactable()) << "nothing to send yet";
    type("msgTxt", "more stadiums");
    type("mailTxt", "a@b.c");
    EXPECT_TRUE(view->sendBtn->interactable());

    sendTo("/form");
    EXPECT_EQ(hintText(), LM::getText("feedbackSent"));
    EXPECT_EQ(GameHint::instance()->color, engine::Color::green);
    EXPECT_EQ(find("FeedbackView"), nullptr);
    const std::string id = DeviceFacts::installationId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id, DeviceFacts::installationId()) << "one identifier for the installation";
    ASSERT_EQ(server.bodies().size(), 1u);
    // The fields come as identifier, mail and message, percent-encoded: the @ becomes %40 and the
    // space %20, not a plus sign.
    EXPECT_EQ(server.bodies()[0],
              "entry.671466414=" + id + "&entry.518119313=a%40b.c&entry.2017386668=more%20stadiums");
}

TEST_F(Feedback, AFailedPostIsSaidInRedAndTheFormStaysWithItsText) {
    FeedbackView* view = open(true);
    EXPECT_EQ(view->titleTxt->text(), LM::getText("feedback1"));
    EXPECT_FALSE(view->bgBtn->interactable()) << "a bad review is not dismissed by the background";
    type("msgTxt", "keeper too good");
    // The setting and the click are done here without sendTo, because sendTo waits for the answer
    // and the form's state during the sending could not be seen.
    platform::SettingsStore::shared().setString(SendToGoogleForm::URL_SETTING, server.url("/broken"));
    driver.click("FeedbackView/Panel/sendBtn");
    EXPECT_TRUE(view->sending());
    EXPECT_FALSE(view->sendBtn->interactable());
    EXPECT_FALSE(view->cancelBtn->interactable());

    // The send button is disabled at this moment, so the click inside sendTo starts no second
    // post, and the call only waits for the first one. The two bodies counted at the end, one for
    // each path, confirm it.
    sendTo("/broken");
    ASSERT_NE(find("FeedbackView"), nullptr);
    EXPECT_EQ(hintText(), LM::getText("feedbackFail"));
    EXPECT_EQ(GameHint::instance()->color, engine::Color::red);
    EXPECT_EQ(view->msgTxt->text(), "keeper too good");
    EXPECT_FALSE(view->sending());
    EXPECT_TRUE(view->sendBtn->interactable()) << "the player may try again";
    EXPECT_TRUE(view->cancelBtn->interactable());
    // The background stays off because of the bad review, not because of the sending, so the end
    // of the post must not turn it on.
    EXPECT_FALSE(view->bgBtn->interactable());

    // The same form, with its text kept, goes through once the path answers 200, and closes.
    sendTo("/form");
    EXPECT_EQ(find("FeedbackView"), nullptr);
    EXPECT_EQ(server.bodies().size(), 2u);
}

TEST_F(MoreScreens, TheDevelopersPanelWritesDifficultyQualityAndFrameRate) {
    // Set before the panel is created, so that the slider's 2 below shows the stored preference
    // being read on opening.
    Cookie::setGraphicQuality(2);
    TempSettingView* panel = TempSettingView::create();
    frames(2);
    EXPECT_FLOAT_EQ(panel->diffSlider->value(), 1);
    EXPECT_FLOAT_EQ(panel->qulitySlider->value(), 2);
    // No button confirms these values and no frame runs before the checks, so a slider has to
    // write its value at the moment it changes.
    panel->diffSlider->setValue(3);
    panel->qulitySlider->setValue(1);
    EXPECT_EQ(DifficultyUtil::FORCE_DIFFICULTY, 3);
    EXPECT_EQ(Cookie::graphicQuality(), 1);
    driver.click("TempSettingView/Panel/fps30Btn");
    EXPECT_EQ(GameConfig::FRAME_RATE, 30);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // The target frame rate belongs to the engine and not to this world, so it is set back to 60
    // for the tests that follow.
    engine::Time::setTargetFrameRate(60);
}

// The rating prompts: each answer from each state of the two preferences, what it logs and opens.
TEST_F(MoreScreens, RatingAnswersMoveThePreferencesAsTheTableSays) {
    enum class Answer { Rate, Postpone, Good, Fine, Bad };
    struct Case {
        const char* name;
        int rejectBefore;  // 0: never postponed
        DeviceFacts::Os os;
        Answer answer;
        // Null for the answers good, fine and bad, which also tells the loop to open PreRateView
        // and not RateAlert.
        const char* caption;  // the postpone button's, for the invitation
        bool reviewedAfter;
        int rejectAfter;
        const char* event;
        bool storeOpened;
        const char* opens;  // the screen left open
    };
    // A first postponement stores the matches played so far, the 12 set below. A second one finds
    // 7 stored, leaves it and marks the game as reviewed, which ends the asking. The button's
    // caption follows the same number: 0 gives notNow and 7 gives dontAsk. On iOS, rating sets the
    // mark but opens no store.
    const Case cases[] = {
        {"first postponement", 0, DeviceFacts::Os::Android, Answer::Postpone, "notNow", false, 12,
         "rate_later", false, ""},
        {"second postponement", 7, DeviceFacts::Os::Android, Answer::Postpone, "dontAsk", true, 7,
         "rate_close", false, ""},
        {"rate", 0, DeviceFacts::Os::Android, Answer::Rate, "notNow", true, 0, "rate_now", true, ""},
        {"rate after postponing", 7, DeviceFacts::Os::Desktop, Answer::Rate, "dontAsk", true, 7, "rate_now",
         true, ""},
        {"rate on iOS records only", 0, DeviceFacts::Os::IOS, Answer::Rate, "notNow", true, 0, "rate_now",
         false, ""},
        {"good", 0, DeviceFacts::Os::Android, Answer::Good, nullptr, false, 0, "review_good", false,
         "RateAlert"},
        {"fine", 0, DeviceFacts::Os::Android, Answer::Fine, nullptr, true, 0, "review_fine", false,
         "FeedbackView"},
        {"bad", 0, DeviceFacts::Os::Android, Answer::Bad, nullptr, true, 0, "review_bad", false,
         "FeedbackView"},
    };
    career().playedTotalLeagueMatchs = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences are stored outside the row, and the row before has changed them, so both
        // are written again.
        Cookie::setIsReviewd(false);
        Cookie::setRejectRateRound(c.rejectBefore);
        // Only the system is chosen here; the other facts keep their defaults. It is in place
        // before the prompt opens, as the answer to the rate button depends on it.
        DeviceFacts::fake([&] {
            DeviceFacts d;
            d.os = c.os;
            return d;
        }());
        std::vector<std::string> opened;
        // A new list and launcher for this row, so that the number of opened addresses is this
        // row's own.
        platform::setProgramLauncher([&opened](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        if (c.caption) {
            RateAlert::create();
            runFor(kPopIn);
            EXPECT_EQ(textAt(std::string("RateAlert/") + RateAlert::CANCEL_BTN + "/Text"),
                      LM::getText(c.caption));
            driver.click(c.answer == Answer::Rate ? "RateAlert/Panel/rateBtn" : "RateAlert/Panel/cancelBtn");
        } else {
            PreRateView::create();
            runFor(kPopIn);
            driver.click(c.answer == Answer::Good   ? "PreRateView/Panel/goodBtn"
                         : c.answer == Answer::Fine ? "PreRateView/Panel/fineBtn"
                                                    : "PreRateView/Panel/badBtn");
        }
        // The click's results are read after two frames, in which the prompt closes and any
        // following screen opens.
        frames(2);
        EXPECT_EQ(Cookie::isReviewd(), c.reviewedAfter);
        EXPECT_EQ(Cookie::rejectRateRound(), c.rejectAfter);
        const std::string log = platform::test::readFile(platform::DataFolder::path("/analytics.log"));
        // The log can hold events of earlier rows, so the last one is looked for. The text
        // searched has nine characters, hence the 9 below, and the closing quote is compared too,
        // so a longer name with the same beginning would not match.
        const std::size_t last = log.rfind("\"event\":\"");
        EXPECT_EQ(log.substr(last + 9, std::string(c.event).size() + 1), std::string(c.event) + "\"");
        EXPECT_EQ(opened.size(), c.storeOpened ? 1u : 0u);
        // The address is read only where one is expected, as the list is empty in the other rows.
        if (c.storeOpened) {
            EXPECT_EQ(opened[0], GameConfig::GOOGLE_STORE_URL());
        }
        // The prompt that was answered must be gone. Good is the answer that leads on to
        // RateAlert, while fine and bad lead to the feedback form.
        EXPECT_EQ(find("RateAlert") != nullptr, std::string(c.opens) == "RateAlert");
        EXPECT_EQ(find("PreRateView"), nullptr);
        EXPECT_EQ(find("FeedbackView") != nullptr, std::string(c.opens) == "FeedbackView");
        if (engine::GameObject* form = find("FeedbackView")) {
            // Both answers open the form as for a bad review, the kind the background does not
            // close.
            EXPECT_TRUE(form->getComponent<FeedbackView>()->forBadReview);
        }
        // A screen left open would cover the next row's prompt and be found by name in its checks.
        for (const char* screen : {"RateAlert", "FeedbackView"})
            if (engine::GameObject* o = find(screen)) world.destroy(o);
        frames();
    }
}

}  // namespace
