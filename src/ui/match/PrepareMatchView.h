#pragma once
#include <optional>
#include <vector>

#include "career/K4RAgainstVO.h"
#include "career/K4REventMatchVO.h"
#include "career/K4RFreeKickMatchVO.h"
#include "career/config/ItemVO.h"
#include "engine/core/Ref.h"
#include "ui/match/MatchScreen.h"
#include "ui/match/PrepareRules.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class BoostItemRender;

// Between choosing a match and its first kick: the chances, the goals to draw and win, the boost items,
// and kick-off, which spends the energy and any fee at once and starts the match 1.35 s later.
class PrepareMatchView : public MatchScreen {
public:
    static constexpr const char* LAYOUT = "ui/league/PrepareMatchView";
    static constexpr float REFRESH_DELAY = 0.03f;

    // Null (logged) for a league or cup match when the career has no next fixture: nothing to prepare.
    static PrepareMatchView* create(const K4REventMatchVO* eventVO, const K4RFreeKickMatchVO* freekickVO);
    static PrepareMatchView* instance() { return _instance.get(); }

    PrepareMatchKind kind() const;
    bool isForBeginer() const;
    // The fixture this screen starts; none when the league and cups are over.
    std::optional<K4RAgainstVO> fixture() const;
    // The chosen items the player owns, in list order.
    std::vector<ItemVO> items() const;
    const std::vector<engine::Ref<BoostItemRender>>& cells() const { return cells_; }
    bool kickedOff() const { return kickedOff_; }

    void refreshView();
    void refreshLeagueMatch();
    void onToggleItem(const ItemVO& item, bool isOn);
    void onKick();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void startMatch();
    void onChancesHelp();
    void onStatusHelp();
    int fee() const;

    std::optional<K4REventMatchVO> eventVO_;
    std::optional<K4RFreeKickMatchVO> freekickVO_;
    std::vector<engine::Ref<BoostItemRender>> cells_;
    std::vector<ItemVO> usedItems_;
    bool kickedOff_ = false;
    engine::Ref<engine::Transform> list_;
    engine::Ref<engine::GameObject> blockClick_, gemPart_, itemPart_;
    engine::Ref<engine::Text> chanceTxt_, winDataTxt_;
    static inline engine::Ref<PrepareMatchView> _instance;
};
