#pragma once
#include <functional>

// Opens the contract screen of a club's offer; the callback learns whether the player signed it. The
// offer list and the team browser both open it through here.
void openOfferContract(int teamID, std::function<void(bool)> callBack);
