#pragma once
#include <string>

#include "career/K4RContractVO.h"

struct K4RTeamVO;

// The contract a club offers: pay by the level it will play at and its strength in its own league, a
// target place, and the extras agreed in an offer's negotiation when asked. One object per contract.
class K4RContractGenerator {
public:
    K4RContractVO generate(int teamID, bool considerOffer);

    // The level after the "_" of a league index (1 = top); 0 when there is none.
    static int levelOf(const std::string& leagueIndex);

    K4RContractVO vo;
    const K4RTeamVO* teamVO = nullptr;
    int nowLeagueLV = 0;
    int orgLeagueLV = 0;
    int myOrder = 0;
    int totalTeamNum = 0;
    float myOrderPercent = 0;
    float myOrderPercentNow = 0;
    bool considerOffer = false;

private:
    void findLevels();
    int targetOrder() const;
    void pay(float p);
};
