#pragma once

enum class KickGameMode {
    TUTO = 0,
    LEAGUE = 1,
    TEST_LEAGUE = 2,
    REPLAY = 3,
    DART_KICK = 4,
    COIN_KICK = 5,
    EVENTS = 6,
    FIRST_KICK = 7,
    FREE_KICK = 8,
    TRAINING = 9,
};

// What the game asks of a mode, each question answered here only.

// A match of the career, with its match in progress: a league or cup fixture, an event match or a
// free-kick challenge. It wears and records the match's kits, can be left from the kick and ends
// through the league handler.
constexpr bool isCareerMatch(KickGameMode mode) {
    return mode == KickGameMode::LEAGUE || mode == KickGameMode::EVENTS || mode == KickGameMode::FREE_KICK;
}

// A career match against a club: the fixture's teams wear their skins and numbers, the career's striker
// his own looks.
constexpr bool isClubMatch(KickGameMode mode) {
    return mode == KickGameMode::LEAGUE || mode == KickGameMode::EVENTS;
}

// A career match beside the league, an event or a free-kick challenge: it ends once a draw is out of reach.
constexpr bool isChallengeMatch(KickGameMode mode) {
    return mode == KickGameMode::EVENTS || mode == KickGameMode::FREE_KICK;
}

// The arcade's target games.
constexpr bool isMiniGame(KickGameMode mode) {
    return mode == KickGameMode::DART_KICK || mode == KickGameMode::COIN_KICK;
}

// Kicks to learn and to train on.
constexpr bool isPractice(KickGameMode mode) {
    return mode == KickGameMode::TUTO || mode == KickGameMode::TRAINING;
}

enum class KickType {
    NORMAL = 0,
    CORNOR = 1,
    SIDELINE = 2,
    FREEKICK = 3,
    PENALTY = 4,
    PASS = 5,
    DRIBBLE = 6,
    FREEKICKCOP = 7,
    SIDEPASS = 8,
    ONEONONE = 9,
    ONEONONEPASS = 10,
    CHIPSHOT = 11,
};

// How the kicker comes to his shot.
enum class ShootType {
    FREE_KICK = 0,
    WAIT_BALL_TO_SHOOT = 1,
    RUN_TO_BALL_TO_ACCEPT = 2,
    DRIBBLE = 3,
    ACCEPET_BALL = 4,
    RUN_TO_BALL_TO_SHOOT = 5,
    NONE = 6,
};

enum class CamType {
    FORWARD = 0,
    LEFT_CORNOR = 1,
    RIGHT_CORNOR = 2,
    LEFT_SIDE = 3,
    RIGHT_SIDE = 4,
    LEFT_SIDE_CORNOR = 5,
    RIGHT_SIDE_CORNOR = 6,
    LEFT_SIDE_PASS = 7,
    RIGHT_SIDE_PASS = 8,
};

enum class ForwardCamType {
    MIDDLE = 0,
    LEFT = 1,
    RIGHT = 2,
};

// The height band of a body at which the ball meets it.
enum class TouchPoint {
    TOP = 0,
    HIGH = 1,
    MIDDLE = 2,
    LOW = 3,
};

// How a run ends at its target.
enum class ArriveMoveEnum {
    PRE_DECELERATE = 0,
    IMMDIATELY_STOP = 1,
};

// How the kicker strikes the ball.
enum class ShootAction {
    NORMAL = 0,
    HEAD = 1,
    HEEL = 2,
    BICYCLE = 3,
    BACK = 4,
    RUN = 5,
};
