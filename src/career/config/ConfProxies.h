#pragma once
#include "career/K4RLeagueAgainst.h"
#include "career/config/CoinConfProxy.h"
#include "career/config/GemConfProxy.h"
#include "career/config/ItemConfProxy.h"
#include "career/config/K4RCupConfProxy.h"
#include "career/config/K4RLeagueConfProxy.h"
#include "career/config/K4RNationConfProxy.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "career/config/TalentsConfProxy.h"

// Drops every loaded table, so that the next use reads the assets again (tests, another asset root).
inline void resetConfProxies() {
    K4RTeamsConfigProxy::reset();
    K4RNationConfProxy::reset();
    K4RLeagueConfProxy::reset();
    K4RCupConfProxy::reset();
    ItemConfProxy::reset();
    TalentsConfProxy::reset();
    CoinConfProxy::reset();
    GemConfProxy::reset();
    K4RLeagueAgainst::reset();  // the encounters patterns are configuration too
}
