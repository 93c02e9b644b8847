/*
 * Simulates a score from two team abilities and books it into table rows. getResult plays six
 * attacks, each choosing a side and then testing for a goal, and afterwards applies the cup or
 * league adjustment and the tie-break. Chance draws share one cyclic pool, so adding, removing or
 * reordering a draw shifts the results that follow.
 */
#include "career/K4RQuickSim.h"

#include "career/CareerRandom.h"
#include "career/K4RTeamStatusVO.h"
#include "career/config/K4RTeamsConfigProxy.h"
#include "engine/core/Log.h"

namespace {

float abilityOf(int teamID) {
    const K4RTeamVO* team = K4RTeamsConfigProxy::instance().getTeamVOByID(teamID);
    if (!team) {
        engine::Log::error("quick sim: no team " + std::to_string(teamID));
        return 0;
    }
    return team->ability;
}

float chance() {
    return static_cast<float>(K4RQuickSim::getRandomValue(0, 100)) / 100.0f;
}

void addResult(K4RTeamStatusVO& row, bool win, bool draw) {
    if (win) {
        row.win += 1;
    } else if (draw) {
        row.draw += 1;
    } else {
        row.lose += 1;
    }
}

}  // namespace

K4RQuickSim::Pool& K4RQuickSim::pool() {
    static Pool p;
    return p;
}

void K4RQuickSim::reset() {
    pool() = Pool{};
}

void K4RQuickSim::initRandom() {
    Pool& p = pool();
    p.randomList.clear();
    for (int i = 0; i < ranNum; ++i)
        p.randomList.push_back(CareerRandom::value());
    p.index = 0;
    p.inited = true;
}

int K4RQuickSim::getRandomValue(int low, int high) {
    Pool& p = pool();
    if (!p.inited) initRandom();
    if (p.index >= ranNum) p.index = 0;
    const float v = p.randomList[static_cast<std::size_t>(p.index++)];
    // The cast cuts off the fraction, so high itself needs a pool value of 1: with 1 and 7, 0.5
    // gives 4 and 0.999 gives 6.
    return static_cast<int>(v * static_cast<float>(high - low) + static_cast<float>(low));
}

K4RQuickSimResult K4RQuickSim::getResult(int team1, int team2, bool canDraw, bool isCup) {
    K4RQuickSimResult r;
    r.team1 = team1;
    r.team2 = team2;
    const float a1 = abilityOf(team1);
    const float a2 = abilityOf(team2);
    const float m = (a1 + a2) * 0.32f;
    const float s1 = a1 + m;
    const float s2 = a2 + m;
    float w1 = s1;
    float w2 = s2;
    // Only the stronger side's weight is raised, by five times the gap. Abilities 60 and 50 give m
    // = 35.2, strengths 95.2 and 85.2, and weights 145.2 and 85.2: team 1 gets about 53% of the
    // attacks and scores with about 63% of them, team 2 with about 37%.
    if (s1 > s2) w1 = s1 + 5 * (s1 - s2);
    if (s2 > s1) w2 = s2 + 5 * (s2 - s1);
    // Two teams the table lacks play as equals rather than divide by zero.
    const float p1 = s1 + s2 > 0 ? s1 / (s1 + s2) : 0.5f;
    if (w1 + w2 <= 0) w1 = w2 = 1;
    const float total = w1 + w2;
    const bool clearly1 = a1 > 1.2f * a2;
    const bool clearly2 = a1 < a2 / 1.2f;

    for (int attack = 0; attack < 6; ++attack) {
        const bool first = chance() <= p1;
        if (chance() > (first ? w1 : w2) / total) continue;
        int& mine = first ? r.team1Goals : r.team2Goals;
        const int theirs = first ? r.team2Goals : r.team1Goals;
        const int lead = mine - theirs;
        // A side already two goals ahead scores again only if its ability is more than 1.2 times
        // the other's.
        if (lead > 1 && !(first ? clearly1 : clearly2)) continue;
        // From a lead of 3 on, a further draw must reach the lead, so each extra goal gets harder;
        // smaller leads use no draw.
        if (lead < 3 || getRandomValue(1, 7) >= lead) mine += 1;
    }

    if (isCup) {
        // m cancels out, so the strength gap is the ability gap: at 16 the stronger side gains a
        // goal and the weaker loses one if it has any.
        if (s1 >= s2 + 8) r.team1Goals += 1;
        if (s1 >= s2 + 15 && r.team2Goals > 0) r.team2Goals -= 1;
        if (s2 >= s1 + 8) r.team2Goals += 1;
        if (s2 >= s1 + 15 && r.team1Goals > 0) r.team1Goals -= 1;
    } else {
        if (s1 > s2 && chance() < 0.2f) r.team1Goals += 1;
        if (s1 < s2 && chance() < 0.2f) r.team2Goals += 1;
    }
    // Must follow the adjustments, which can themselves level a score. Equal strengths give the
    // deciding goal to team 2.
    if (!canDraw && r.team1Goals == r.team2Goals) {
        if (s1 > s2) {
            r.team1Goals += 1;
        } else {
            r.team2Goals += 1;
        }
    }
    return r;
}

void K4RQuickSim::book(const K4RQuickSimResult& score, K4RTeamStatusVO* row1, K4RTeamStatusVO* row2) {
    // Either row may be null; the other is still booked.
    if (row1) {
        row1->goals += score.team1Goals;
        addResult(*row1, score.isWin(score.team1), score.isDraw(score.team1));
    }
    if (row2) {
        row2->goals += score.team2Goals;
        addResult(*row2, score.isWin(score.team2), score.isDraw(score.team2));
    }
}
