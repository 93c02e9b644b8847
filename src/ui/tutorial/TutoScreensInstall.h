#pragma once

// Fills the tutorial guides' ways to their screens (TutoScreens) with the screens of this folder.
void installTutoScreens();
