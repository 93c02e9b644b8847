#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/PersistentSingleton.h"
#include "ui/economy/ShopPack.h"

// The store, as a local stand-in: a purchase ends as the setting "store.outcome" says ("purchase", the
// default; "cancel"; "fail"), a frame later, and is logged. A delivered purchase pays its pack into the
// current career once and saves at once. Long-lived, so that a purchase delivered after its shop closed
// still pays.
class PurchaseStandIn : public engine::PersistentSingleton<PurchaseStandIn> {
public:
    static constexpr const char* OBJECT_NAME = "PurchaseStandIn";
    static constexpr const char* OUTCOME_SETTING = "store.outcome";

    // Starts buying the pack; the answer comes in a later frame.
    static void buy(const ShopPack& pack);

    void update() override;

private:
    struct Order {
        std::uint64_t id = 0;
        ShopPack pack;
        std::int64_t frame = 0;
    };
    void deliver(const Order& order);

    std::vector<Order> _pending;
    std::vector<std::uint64_t> _paid;
    std::uint64_t _nextId = 1;
};
