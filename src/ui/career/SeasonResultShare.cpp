/*
 * Picks one of two localized sentences by the champion flag, fills in team and competition, and
 * hands the text to GKit on iOS or GPlay elsewhere. When that service has no instance, the call
 * does nothing.
 */
#include "ui/career/SeasonResultShare.h"

#include "core/GameConfig.h"
#include "meta/GKit.h"
#include "meta/GPlay.h"
#include "platform/DeviceFacts.h"
#include "services/LM.h"

void shareSeasonResult(bool champion, const std::string& teamName, const std::string& competitionName,
                       const std::shared_ptr<engine::Texture2D>& picture) {
    const std::string text =
        LM::getText(champion ? "isChampionShare" : "isNotChampionShare", {teamName, competitionName}) + " " +
        GameConfig::CURRENT_STORE_URL();
    if (platform::DeviceFacts::current().os == platform::DeviceFacts::Os::IOS) {
        if (GKit* kit = GKit::instance()) kit->share(picture, text, nullptr);
    } else if (GPlay* games = GPlay::instance()) {
        games->shareText(text);
    }
}
