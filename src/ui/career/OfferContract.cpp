#include "ui/career/OfferContract.h"

#include <string>

#include "engine/core/Log.h"

// Until the contract screen is in, an offer opens nothing and nothing is signed.
void openOfferContract(int teamID, std::function<void(bool)> callBack) {
    engine::Log::warning("ContractView is not built yet (club " + std::to_string(teamID) + ")");
    callBack = nullptr;
}
