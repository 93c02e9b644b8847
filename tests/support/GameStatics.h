#pragma once

// Puts every static of the game, its platform layer and its engine back as a fresh run finds them: no
// career, match, run or kick; the tables and texts to be read again; no hooks filled; the real clock,
// files without faults, the default data folder with its settings store closed; the screen, input,
// physics and lights at their defaults. Every test starts and ends with it (TestMain.cpp), so no test
// sees what another left behind.
void resetGameStatics();
