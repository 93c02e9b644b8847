/*
 * Looks up a talent's language texts at each call; name and description are two parts of one text.
 */
#include "career/config/TalentVO.h"

#include "career/config/ConfReader.h"
#include "services/LM.h"

std::string TalentVO::name() const {
    return splitNameAndDesc(LM::getText(langKey())).name;
}

std::string TalentVO::desc() const {
    return splitNameAndDesc(LM::getText(langKey())).desc;
}

std::string TalentVO::unlockDesc() const {
    // This text has a key of its own and is returned whole, without splitting.
    return LM::getText(unlockDescKey());
}
