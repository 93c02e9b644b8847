/*
 * Holds one career as a plain value that can be copied, moved and compared, and names each stored
 * member once for whatever visitor walks it. The calendar code changes it in place through the
 * current-career pointer, and the history code reads its season counters. Some members belong to
 * one season and are reset when the next begins, while others, such as the money and the skills,
 * are left alone by that reset. A new member needs a default and its own line in fields.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "career/K4RContractVO.h"
#include "career/K4RCupStatus.h"
#include "career/K4REventsVO.h"
#include "career/K4RItemVO.h"
#include "career/K4ROfferVO.h"
#include "career/K4RRoundsVO.h"
#include "career/K4RSkillVO.h"
#include "career/K4RTalentStatusVO.h"
#include "career/K4RTeamStatusVO.h"

// The whole state of one career, written whole to its save slot. Times are UTC seconds since 1970.
// Text fields use "" where the stored record has no text.
struct K4RGlobalStatusVO {
    static constexpr const char* xmlName = "K4RGlobalStatusVO";
    // A bare record has ver 0, so it differs from a career that init has stamped.
    static constexpr int CURRENT_VER = 59;  // stamped on new careers

    int saveSlotID = 0;
    std::string playerName;
    // Key of the league configuration; it changes at season end when the club goes up or down or
    // the player joins a club of another league.
    std::string leagueIndex;  // nation id and league level joined by "_"
    int myClub = 0;
    int playerNation = 0;
    int mySkinColor = 0;
    int myShoes = 1;
    int myHairStyle = 1;
    int myHairColor = 0;
    // Replaced by the club's own kit when a career is created.
    int myKit = 1;
    int myBeardStyle = 0;
    int energy = 0;
    double energyBeginTime = 0;  // device clock: start of the running refill interval
    int coin = 0;
    int gem = 0;
    int starPoints = 0;
    int myNumber = 9;
    // Counts from 0 for the first season and grows by one each time a new season is prepared.
    int season = 0;
    int myNationalTeam = 0;
    int nextSeasonClub = 0;
    int acceptedTeamOffer = 0;
    // Set at season end from the finished table, before the cups of the new season are started.
    int nextLeagueCup = 0;
    // Passes the league's last round once that is closed, and climbs further while a cup is still
    // running: after 38 league rounds it stands at 39 or more.
    int round = 1;  // the next league round to play
    // This and the next two counters cover the running season only; finished seasons live in the
    // slot's history.
    int goals = 0;
    int assists = 0;
    int chances = 0;
    int maxReplaySlots = 100;
    // One entry per booked league result of the player, cleared each season. A bye adds none, so
    // the size can be smaller than round - 1.
    std::vector<K4RRoundsVO> roundRecords;
    // One row per club of the current league, found by teamID. Lookups hand out pointers into this
    // vector, so do not resize it while one is held.
    std::vector<K4RTeamStatusVO> leagueTeamsStatus;
    // Empty when the career has no club cup; the same holds for the national cup below, so test
    // before reading.
    std::optional<K4RCupStatus> leagueCupStatus;
    std::optional<K4RCupStatus> nationalCupStatus;
    std::optional<K4RContractVO> contract;
    std::vector<K4RItemVO> items;
    bool isContractDone = false;
    bool shownLeagueResult = false;
    bool shownLeagueCupResult = false;
    bool shownNationCupResult = false;
    bool shownContractResult = false;
    bool givenFreeGems = false;
    int startYear = 2020;
    int energyAdRound = 0;
    double dailyAwardTime = 0;       // server clock
    double unlimitedEnergyTime = 0;  // device clock; 0 = none
    int gemAdRound = 0;
    // Grows by one with each closed round and is not reset with the season, unlike round.
    int playedTotalLeagueMatchs = 0;
    bool freeRefillEnergy = false;
    K4REventsVO events;
    K4RSkillVO skill;
    int lastDartKickRound = 0;
    int lastTrainRound = 0;
    int trainNum = 0;
    int freeKickLevel = 0;
    std::vector<int> traningList;  // stars of training level n at index n - 1
    std::vector<K4ROfferVO> offerList;
    // Emptied together with the offers when a new season starts.
    std::vector<std::string> shownNewsList;
    std::vector<K4RTalentStatusVO> talents;
    int ver = 0;
    bool shownTransferWindowHint = false;
    int loginDays = 0;
    // Experience a finished training run earned that no foot has taken yet; kept so that ending the app
    // before the choice loses nothing.
    int trainingExp = 0;

    // With a start year of 2020, season 0 is 2020 and season 3 is 2023.
    int nowYear() const { return startYear + season; }

    // Self is deduced, so one list can serve both a const record being read and a mutable one
    // being filled.
    template <class V, class Self>
    static void fields(V& v, Self& s) {
        // Numbers run from 1 without gaps or repeats, and each stays paired with its name and
        // member. A member left out would never reach the visitor, though the comparison below
        // would still see it.
        v.field(1, "saveSlotID", s.saveSlotID);
        v.field(2, "playerName", s.playerName);
        v.field(3, "leagueIndex", s.leagueIndex);
        v.field(4, "myClub", s.myClub);
        v.field(5, "playerNation", s.playerNation);
        v.field(6, "mySkinColor", s.mySkinColor);
        v.field(7, "myShoes", s.myShoes);
        v.field(8, "myHairStyle", s.myHairStyle);
        v.field(9, "myHairColor", s.myHairColor);
        v.field(10, "myKit", s.myKit);
        v.field(11, "myBeardStyle", s.myBeardStyle);
        v.field(12, "energy", s.energy);
        v.field(13, "energyBeginTime", s.energyBeginTime);
        v.field(14, "coin", s.coin);
        v.field(15, "gem", s.gem);
        v.field(16, "starPoints", s.starPoints);
        v.field(17, "myNumber", s.myNumber);
        v.field(18, "season", s.season);
        v.field(19, "myNationalTeam", s.myNationalTeam);
        v.field(20, "nextSeasonClub", s.nextSeasonClub);
        v.field(21, "acceptedTeamOffer", s.acceptedTeamOffer);
        v.field(22, "nextLeagueCup", s.nextLeagueCup);
        v.field(23, "round", s.round);
        v.field(24, "goals", s.goals);
        v.field(25, "assists", s.assists);
        v.field(26, "chances", s.chances);
        v.field(27, "maxReplaySlots", s.maxReplaySlots);
        v.field(28, "roundRecords", s.roundRecords);
        v.field(29, "leagueTeamsStatus", s.leagueTeamsStatus);
        v.field(30, "leagueCupStatus", s.leagueCupStatus);
        v.field(31, "nationalCupStatus", s.nationalCupStatus);
        v.field(32, "contract", s.contract);
        v.field(33, "items", s.items);
        v.field(34, "isContractDone", s.isContractDone);
        v.field(35, "shownLeagueResult", s.shownLeagueResult);
        v.field(36, "shownLeagueCupResult", s.shownLeagueCupResult);
        v.field(37, "shownNationCupResult", s.shownNationCupResult);
        v.field(38, "shownContractResult", s.shownContractResult);
        v.field(39, "givenFreeGems", s.givenFreeGems);
        v.field(40, "startYear", s.startYear);
        v.field(41, "energyAdRound", s.energyAdRound);
        v.field(42, "dailyAwardTime", s.dailyAwardTime);
        v.field(43, "unlimitedEnergyTime", s.unlimitedEnergyTime);
        v.field(44, "gemAdRound", s.gemAdRound);
        v.field(45, "playedTotalLeagueMatchs", s.playedTotalLeagueMatchs);
        v.field(46, "freeRefillEnergy", s.freeRefillEnergy);
        v.field(47, "events", s.events);
        v.field(48, "skill", s.skill);
        v.field(49, "lastDartKickRound", s.lastDartKickRound);
        v.field(50, "lastTrainRound", s.lastTrainRound);
        v.field(51, "trainNum", s.trainNum);
        v.field(52, "freeKickLevel", s.freeKickLevel);
        v.field(53, "traningList", s.traningList);
        v.field(54, "offerList", s.offerList);
        v.field(55, "shownNewsList", s.shownNewsList);
        v.field(56, "talents", s.talents);
        v.field(57, "ver", s.ver);
        v.field(58, "shownTransferWindowHint", s.shownTransferWindowHint);
        v.field(59, "loginDays", s.loginDays);
        v.field(60, "trainingExp", s.trainingExp);
    }
    // Compares all members, including nested lists and optionals; the time fields must match
    // exactly, without tolerance.
    bool operator==(const K4RGlobalStatusVO&) const = default;
};
