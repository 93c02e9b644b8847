#pragma once
#include <string_view>

// Device-wide settings and one-time flags in the settings store; nothing here belongs to a career.
// Every read and write goes straight to the store. Three kinds of key:
//   flag   - true exactly when the key exists; setting true stores 1, setting false deletes the key;
//   switch - reads true only for 1; a missing key gets its default stored on the first read;
//   number - a missing key gets its default stored on the first read (except `nation`).
// Setters give the store's result: false when the value could not be saved (logged there).
class Cookie {
public:
    // The language id 0 to 12 (a stored value outside is held to the range); on first read the system
    // language's (English for any other).
    static int lang();
    static bool setLang(int value);
    // The nation chosen for the career being made; reading never stores it.
    static int nation();
    static bool setNation(int value);
    static bool noAds();
    static bool setNoAds(bool on);
    static bool trainTutoShown();
    static bool setTrainTutoShown(bool on);
    static int bestDartPoints();
    static bool setBestDartPoints(int value);
    static int bestCoinKickPoints();
    static bool setBestCoinKickPoints(int value);
    static bool isReviewd();
    static bool setIsReviewd(bool on);
    // League matches played when the rating prompt was first closed without rating; 0 = never.
    static int rejectRateRound();
    static bool setRejectRateRound(int value);
    static bool isTouch2SwichCamHintted();
    static bool setIsTouch2SwichCamHintted(bool on);
    static bool isTutoDone();
    static bool setIsTutoDone(bool on);
    static bool isFirstKickDone();
    static bool setIsFirstKickDone(bool on);
    static bool isLoginedGPlay();
    static bool setIsLoginedGPlay(bool on);
    static bool isSoundOn();
    static bool setIsSoundOn(int value);
    static bool enableDragAssist();
    static bool setEnableDragAssist(int value);
    // 1 (low) to 3 (high).
    static int graphicQuality();
    static bool setGraphicQuality(int value);
    static bool isPoorPhone();
    static bool setIsPoorPhone(int value);
    static bool shownClickSkillHint();
    static bool setShownClickSkillHint(int value);
    static bool vibrationOn();
    static bool setVibrationOn(int value);
    // The save slot 0 to 2 chosen on the slot screen.
    static int currentSlotIndex();
    static bool setCurrentSlotIndex(int value);
    static bool isShareAwardDone();
    static bool setIsShareAwardDone(bool on);

    // The language id of a POSIX locale name such as "pt_BR.UTF-8" or "zh_TW".
    static int langOfLocale(std::string_view locale);
};
