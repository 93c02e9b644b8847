/*
 * Fetches an item's language text at each call and returns one part of it.
 */
#include "career/config/ItemVO.h"

#include "career/config/ConfReader.h"
#include "services/LM.h"

std::string ItemVO::name() const {
    return splitNameAndDesc(LM::getText(langKey())).name;
}

std::string ItemVO::desc() const {
    return splitNameAndDesc(LM::getText(langKey())).desc;
}
