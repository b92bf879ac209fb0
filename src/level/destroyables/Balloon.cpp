/*
 * Squashes with the default rise and pays the plain reward in the foam's text style, whatever
 * popped it.
 */
#include "level/destroyables/Balloon.h"

void Balloon::Pop() {
    if (IsPopped()) return;

    Squash();
    Pay(Reward(), PoppedByType::Foam);
    OnPop.Raise(*this);
}
