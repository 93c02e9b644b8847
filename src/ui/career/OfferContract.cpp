/*
 * Passes the club and the callback straight on to ContractView.
 */
#include "ui/career/OfferContract.h"

#include <utility>

#include "ui/career/ContractView.h"

void openOfferContract(int teamID, std::function<void(bool)> callBack) {
    ContractView::create(teamID, std::move(callBack));
}
