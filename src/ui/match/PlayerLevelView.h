#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/match/MatchScreen.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

// The player's standing in star points. After a match it shows the points its opener has already paid
// moving from where they were to where they are, celebrates a new star and leads back to the hub; it pays
// nothing itself. Opened without points it only shows the standing.
class PlayerLevelView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/PlayerLevelView";
    static constexpr float BAR_DELAY = 0.65f;
    static constexpr float VIEW_BAR_DELAY = 0.45f;
    static constexpr const char* BAR_LAYOUT = "ui/league/StarPointsBar";
    static constexpr float BAR_TIME = 1.0f;  // the star points bar's longest run

    // After a match: addedPoints were paid by the opener (negative: taken).
    static PlayerLevelView* create(int addedPoints, bool canPlayAds, std::function<void()> closeCB);
    // Viewing mode.
    static PlayerLevelView* create();

    bool canPlayAds = false;
    int addedPoints = 0;
    bool isJustForCheck = true;
    engine::Color c1{0.35f, 0.35f, 0.35f, 1.0f};
    engine::Color c2{1.0f, 0.82f, 0.23f, 1.0f};

    int barFrom() const { return from_; }
    int barTo() const { return to_; }
    bool barDone() const { return barDone_; }
    // The star that lit when the bar completed (0: none).
    int upgradedStar() const { return upgraded_; }

    void close();
    void onDesc();
    void onLeaderBoard();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void refreshStarImgs(int points);
    void onBarComplete();
    void checkIfUpgrade(int oldPoints, int newPoints);

    std::function<void()> closeCB_;
    int from_ = 0;
    int to_ = 0;
    bool barDone_ = false;
    bool closing_ = false;
    int upgraded_ = 0;

    engine::Ref<engine::GameObject> btnPart_, closeBtnObj_, leaderboardPart_, descPart_;
    engine::Ref<engine::Button> btn_, bg_, leaderBoardBtn_;
    engine::Ref<engine::Transform> stars_;
};
