#include "controls/DribbleTalent.h"

DribbleTalent* DribbleTalent::tryCreate(DragBallDirtection*) {
    return nullptr;
}
