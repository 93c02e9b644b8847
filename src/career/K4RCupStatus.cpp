/*
 * Finds the configuration row anew from cupID on each call.
 */
#include "career/K4RCupStatus.h"

#include "career/config/K4RCupConfProxy.h"

const K4RCupVO* K4RCupStatus::info() const {
    return K4RCupConfProxy::instance().getCupVO(cupID);
}
