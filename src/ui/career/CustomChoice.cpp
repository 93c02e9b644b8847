/*
 * Applies one customisation choice through the member pointers of a CustomOption, so a single
 * function serves the different looks: the career is written first, then the preview, and the
 * option's event fires after the save.
 */
#include "ui/career/CustomChoice.h"

#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalSession.h"
#include "ui/career/CustomPlayerView.h"

void chooseOption(const engine::Component& inside, const CustomOption& option, int value) {
    K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    if (!career) return;
    // With SHOES and 3 this sets myShoes to 3, and the preview's shoes below get the same value.
    career->*option.career = value;
    if (PlayerModel* preview = CustomPlayerView::previewOf(inside)) {
        preview->*option.preview = value;
        preview->refreshView();
    }
    K4RGlobalCookie::saveCurrentLeague();
    if (option.notice == CustomOption::Notice::NUMBER)
        if (K4RGlobalSession* session = K4RGlobalSession::instance()) session->onNumberChange.invoke();
    // A kit chosen before any session exists is only saved.
    if (option.notice == CustomOption::Notice::KIT && K4RGlobalSession::hasInstance())
        K4RGlobalSession::instance()->onKitChange.invoke();
}

int careerValue(const CustomOption& option) {
    const K4RGlobalStatusVO* career = K4RGlobalCookie::currentLeagueData();
    return career ? career->*option.career : -1;
}
