#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class SimpleVList;

// Every transfer offer of the season, the signed club's first, then the open ones; it follows the offers
// as they are signed, negotiated or refused. The list itself keeps nothing.
class OfferListView : public engine::Component {
public:
    static constexpr const char* LAYOUT = "ui/league/OfferListView";

    engine::Ref<engine::GameObject> noOfferHint;
    engine::Ref<SimpleVList> list;

    static OfferListView* create();
    void refreshView();
    void close();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    std::uint64_t _changeToken = 0;
};
