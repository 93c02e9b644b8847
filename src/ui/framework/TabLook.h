#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

// The look of a tab of a panel switcher: the chosen tab's panel shows, its button takes no tap and shows
// its child "bg" with a white caption; the others hide their panel and "bg", caption black.
void showTab(engine::Button* btn, engine::GameObject* panel, bool selected);
