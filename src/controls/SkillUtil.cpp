/*
 * Turns the career's foot experience into the multipliers a strike uses. getSkillLevel picks a
 * foot by the end of the animation's name, and the ratio methods blend between two limits by that
 * level. setOldExpToNew rewrites the record these levels are read from.
 */
#include "controls/SkillUtil.h"

#include <algorithm>

#include "career/K4RExpUtil.h"
#include "career/K4RGlobalCookie.h"
#include "career/K4RGlobalStatusVO.h"
#include "core/GameConfig.h"
#include "core/KickSession.h"
#include "engine/math/Mathf.h"
#include "levelgen/DifficultyUtil.h"

using engine::Mathf;

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

float levelRatio(std::string_view shootAni) {
    // The cast avoids integer division, which would give 0 for any level below the maximum.
    return static_cast<float>(SkillUtil::getSkillLevel(shootAni)) / GameConfig::MAX_SKILL_LEVEL;
}

}  // namespace

int SkillUtil::getSkillLevel(std::string_view shootAni) {
    const K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return 0;
    const int left = K4RExpUtil::getLevel(record->skill.leftFootExpNew);
    const int right = K4RExpUtil::getLevel(record->skill.rightFootExpNew);
    if (endsWith(shootAni, "_L")) return left;
    if (endsWith(shootAni, "_R")) return right;
    return std::max(left, right);
}

float SkillUtil::getPowerRatio(std::string_view shootAni) {
    // Level 0 weakens the shot slightly, to 0.98; the top level gives 1.117.
    return Mathf::Lerp(0.98f, 1.117f, levelRatio(shootAni));
}

float SkillUtil::getCurveRatio(std::string_view shootAni) {
    return Mathf::Lerp(0.9f, 1.25f, levelRatio(shootAni));
}

float SkillUtil::getDropRatio(std::string_view shootAni) {
    // The tutorial is tested first, so it wins over the beginner rules, and skill counts in
    // neither case.
    if (KickSession::mode == KickGameMode::TUTO) return 13;
    if (DifficultyUtil::isForBeginer()) return 3;
    return Mathf::Lerp(0.5f, 2, levelRatio(shootAni));
}

bool SkillUtil::isSkillFull() {
    return K4RExpUtil::isSkillFull();
}

void SkillUtil::setOldExpToNew() {
    K4RGlobalStatusVO* record = K4RGlobalCookie::currentLeagueData();
    if (!record) return;
    K4RSkillVO& skill = record->skill;
    // With no old experience there is nothing to move, and going on would overwrite the new
    // values.
    if (skill.leftFootExp <= 0 && skill.rightFootExp <= 0) return;
    skill.leftFootExpNew = K4RExpUtil::getExp(K4RExpUtil::currentLevelOld(true));
    skill.rightFootExpNew = K4RExpUtil::getExp(K4RExpUtil::currentLevelOld(false));
    // Cleared after both levels have been read; a second call then stops at the check above.
    skill.leftFootExp = 0;
    skill.rightFootExp = 0;
}
