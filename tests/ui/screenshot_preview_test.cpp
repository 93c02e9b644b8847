// The screenshot's preview: the share reward paid once per installation, nothing shared or saved
// without the storage permission, and closing hands back the picture and calls its caller once.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ScreenFixture.h"
#include "career/Cookie.h"
#include "career/K4RCoinUtil.h"
#include "platform/DataFolder.h"
#include "platform/Permissions.h"
#include "platform/SettingsStore.h"
#include "platform/Sharing.h"
#include "services/PermissionAsker.h"
#include "support/TestSupport.h"
#include "ui/ScreenShotViews.h"

namespace {

// Opens the preview on a small picture and checks its effects from outside: the coin balance, the
// award flag, the files in the share and gallery folders, and the calls to its closing callback.
// Settings and files live in a temporary folder and the career starts with 100 coins, so each test
// begins unpaid. Sharing and saving need a few frames after the call before their results can be
// read.
class ScreenshotPreview : public ScreenTest {
protected:
    // The folder is switched before the shared settings are reset, so that the store used next
    // belongs to the temporary folder. TearDown goes the opposite way round.
    void SetUp() override {
        platform::DataFolder::setRoot(dir.path());
        platform::SettingsStore::resetShared();
        K4RGlobalStatusVO career;
        career.coin = 100;
        K4RGlobalCookie::setCurrentLeagueData(career);
    }
    void TearDown() override {
        platform::SettingsStore::resetShared();
        platform::DataFolder::resetRoot();
    }
    SaveScreenShotView* open(std::function<void()> callBack = nullptr) {
        auto picture = std::make_shared<engine::Texture2D>(8, 8, engine::TextureFormat::RGB24);
        SaveScreenShotView* view = SaveScreenShotView::create(picture, std::move(callBack));
        frames(2);
        return view;
    }
    // A folder that was never created counts as empty; iterating over it would throw.
    std::size_t filesIn(std::string_view folder) const {
        const std::filesystem::path p = platform::DataFolder::path(folder);
        if (!std::filesystem::exists(p)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(p), {}));
    }

    platform::test::TempDir dir;
};

TEST_F(ScreenshotPreview, SharingPaysFiftyCoinsOnceAndTheBadgeStaysHiddenAfterwards) {
    SaveScreenShotView* first = open();
    EXPECT_TRUE(first->awardCoinObj->activeSelf());
    first->share();
    frames(2);
    first->share();
    frames(2);
    // Two shares but one payment: 100 + 50 = 150, not 200. The file count below shows that the
    // second share did take place, just without coins.
    EXPECT_EQ(K4RCoinUtil::coin(), 100 + SaveScreenShotView::SHARE_AWARD);
    EXPECT_TRUE(Cookie::isShareAwardDone());
    EXPECT_FALSE(first->awardCoinObj->activeSelf());
    EXPECT_GE(filesIn(platform::Sharing::kSharedFolder), 2u) << "both shares happened";
    first->Close();
    frames(1);
    // A new view has to read the stored flag, as it knows nothing of what the first one paid.
    SaveScreenShotView* later = open();
    EXPECT_FALSE(later->awardCoinObj->activeSelf());
}

TEST_F(ScreenshotPreview, WithoutTheStoragePermissionNothingIsSharedSavedOrPaid) {
    // The refusal is stored before the view opens, so both requests below meet an answer that is
    // already given.
    platform::SettingsStore::shared().setString(
        platform::Permissions::settingKey(PermissionAsker::WRITE_EXTERNAL_STORAGE), "denied");
    SaveScreenShotView* view = open();
    view->share();
    view->saveLocal();
    frames(5);
    EXPECT_EQ(K4RCoinUtil::coin(), 100);
    EXPECT_FALSE(Cookie::isShareAwardDone());
    EXPECT_EQ(filesIn(platform::Sharing::kSharedFolder), 0u);
    EXPECT_EQ(filesIn(platform::Sharing::kGalleryFolder), 0u);
}

TEST_F(ScreenshotPreview, ClosingDropsThePictureAndCallsItsCallerOnce) {
    int closed = 0;
    SaveScreenShotView* view = open([&closed] { ++closed; });
    view->saveLocal();
    frames(2);
    EXPECT_EQ(filesIn(platform::Sharing::kGalleryFolder), 1u);
    view->Close();
    // The second Close comes before any frame has run, while the view still exists, and must not
    // call back again.
    view->Close();
    frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(world.findObjectOfType<SaveScreenShotView>());
    open()->Close();  // the replay screen's preview: no caller
    frames(1);
}

}  // namespace
