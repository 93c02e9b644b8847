/*
 * Wraps the games service for the game: it maps constants to identifiers, signs the player in and
 * passes on scores, achievements and shared images. At start a silent sign-in is tried if the
 * saved flag says the player was signed in before; it moves on to the interactive one when the
 * service requires it. Both successes meet in onSignedIn, which updates the shared state and tells
 * the listeners. The saved flag and the service's account together decide whether achievement
 * calls go out.
 */
#include "meta/GPlay.h"

#include <utility>

#include "career/Cookie.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "platform/SettingsStore.h"
#include "platform/Sharing.h"
#include "services/LM.h"

std::string GPlay::identifier(std::string_view constant) {
    // The constant is both the key and the default, so a missing setting gives back the constant.
    return platform::SettingsStore::shared().getString(constant, constant);
}

void GPlay::awake() {
    PersistentSingleton::awake();
    if (isDuplicate()) return;
}

void GPlay::start() {
    if (!isDuplicate() && service_.isAvailable()) ready();
}

void GPlay::update() {
    if (isDuplicate()) return;
    service_.poll();
    if (afterFrame_ && engine::Time::frameCount() > sharedAt_) std::exchange(afterFrame_, nullptr)();
}

void GPlay::ready() {
    engine::Log::debug("GMS OK");
    // One silent attempt is enough: silentLogin sets this flag, whether it was started here or by
    // a screen.
    if (tryLoginBefore) return;
    if (isLogined() && !isFirstOpen) return;
    isFirstOpen = false;
    // A player whose saved flag is off is not signed in unasked; that waits for an explicit call.
    if (Cookie::isLoginedGPlay()) silentLogin(nullptr);
}

bool GPlay::isLogined() const {
    // The flag is saved and can outlast the service's session, so both are needed.
    return Cookie::isLoginedGPlay() && service_.hasSignedInAccount();
}

void GPlay::silentLogin(std::function<void(bool)> callBack) {
    tryLoginBefore = true;
    // The answer may come after this object is gone. The handler asks the Ref for the object and
    // stops on null instead of using a dead `this`.
    engine::Ref<GPlay> self(this);
    service_.signIn(true,
                    [self, callBack = std::move(callBack)](const platform::GamesService::SignInAnswer& a) {
                        GPlay* me = self.get();
                        if (!me) return;
                        if (a.ok) {
                            me->onSignedIn(a.displayName);
                            if (callBack) callBack(true);
                            return;
                        }
                        engine::Log::debug("SignIn filed: " + a.error);
                        // Not a final failure: the callback is handed on, and the interactive
                        // sign-in answers it. Calling it here as well would answer twice.
                        if (a.status == platform::GamesService::SIGN_IN_REQUIRED) {
                            me->interactLogin(callBack);
                            return;
                        }
                        Cookie::setIsLoginedGPlay(false);
                        // Every sign-in answers: a screen waiting on it gets its buttons back.
                        if (callBack) callBack(false);
                    });
}

void GPlay::interactLogin(std::function<void(bool)> callBack) {
    engine::Ref<GPlay> self(this);
    service_.signIn(false,
                    [self, callBack = std::move(callBack)](const platform::GamesService::SignInAnswer& a) {
                        GPlay* me = self.get();
                        if (!me) return;
                        engine::Log::debug("Sign In StatusCode: " + std::to_string(a.status));
                        if (a.ok) {
                            me->onSignedIn(a.displayName);
                            if (callBack) callBack(true);
                            return;
                        }
                        engine::Log::debug("SignIn failed: " + a.error);
                        if (callBack) {
                            Cookie::setIsLoginedGPlay(false);
                            callBack(false);
                        }
                    });
}

void GPlay::onSignedIn(const std::string& name) {
    // The name and the flag are set before the event, so listeners already see the new state.
    userName = name;
    Cookie::setIsLoginedGPlay(true);
    onGPlayLoginSuccess.invoke();
}

void GPlay::logout(std::function<void()> callBack) {
    service_.signOut([callBack = std::move(callBack)] {
        if (!callBack) return;
        Cookie::setIsLoginedGPlay(false);
        callBack();
    });
}

void GPlay::submitScore(std::string_view leaderboardsId, int score, std::function<void(bool)> callBack,
                        bool showLeaderboardAfterSubmit) {
    engine::Ref<GPlay> self(this);
    // A string of its own, because the view's text may be gone by the time the service answers.
    const std::string board(leaderboardsId);
    service_.submitScore(identifier(board), score,
                         [self, board, callBack = std::move(callBack), showLeaderboardAfterSubmit](bool ok) {
                             GPlay* me = self.get();
                             // Passes the constant, not the identifier, since displayLeaderboard
                             // does the mapping itself. The board is shown whether or not the
                             // score was accepted.
                             if (me && showLeaderboardAfterSubmit) me->displayLeaderboard(board);
                             // Outside the test of `me`, so the caller hears the result even if
                             // this object has gone.
                             if (callBack) callBack(ok);
                         });
}

void GPlay::displayLeaderboard(std::string_view leaderboard) {
    service_.showLeaderboard(identifier(leaderboard), [](bool ok, const std::string& error) {
        if (!ok) engine::Log::debug("Failed to Get leaderboards Intent " + error);
    });
}

void GPlay::showAchiments() {
    service_.showAchievements([](bool ok, const std::string& error) {
        if (!ok) engine::Log::debug("Failed to Get Achievements Intent " + error);
    });
}

void GPlay::unlockAchivement(std::string_view achievementId) {
    // Signed out, the call is dropped and not queued for later.
    if (isLogined()) service_.unlock(identifier(achievementId));
}

void GPlay::updateAchivement(std::string_view achievementId, int numSteps) {
    if (isLogined()) service_.increment(identifier(achievementId), numSteps);
}

void GPlay::shareText(std::string_view str) {
    platform::Sharing::shareText(LM::getText("gameName"), str);
}

void GPlay::share(const std::shared_ptr<engine::Texture2D>& screenshot, std::string_view title,
                  std::string_view desc, std::function<void()> cb) {
    engine::Log::debug("share: " + std::string(title) + " / " + std::string(desc));
    if (screenshot) platform::Sharing::shareImage(screenshot->encodeToPNG(), title, desc);
    // `cb` runs on a later frame even without a screenshot. A null `cb` becomes an empty function,
    // which keeps the slot callable.
    afterFrame_ = cb ? std::move(cb) : [] {};
    sharedAt_ = engine::Time::frameCount();
}

void GPlay::saveImg(const std::shared_ptr<engine::Texture2D>& screenshot) {
    // The name comes from a language text, so the file name is made safe from it (Sharing does).
    const std::string name = LM::getText("gameName") + std::to_string(engine::Random::Range(1, 9999999));
    // A missing screenshot skips the gallery and is reported to the player as a failed save.
    const bool saved =
        screenshot && !platform::Sharing::saveToGallery(screenshot->encodeToPNG(), name).empty();
    alert(LM::getText(saved ? "saveSuccess" : "saveFail"));
}

void GPlay::alert(const std::string& text) {
    if (showAlert)
        showAlert(text);
    else
        engine::Log::debug("alert: " + text);
}
