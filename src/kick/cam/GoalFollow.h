#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class ACam;
class SlideCeleAI;

// What the side and corner cameras share once the kick is won.

// The knee-slide celebration the player is running, or null.
SlideCeleAI* runningSlideCele(engine::GameObject* player);

// 0.65 s after following began, on the match's final chance, the celebration camera takes over: the
// gameplay camera switches off but leaves its light on for the celebration.
engine::Routine goalRoutine(ACam& camera);
