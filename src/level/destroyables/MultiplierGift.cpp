/*
 * Pop squashes without paying, and a contact then raises the event through OnPopped.
 */
#include "level/destroyables/MultiplierGift.h"

void MultiplierGift::Pop() {
    if (!IsPopped()) Squash();
}

void MultiplierGift::OnPopped() {
    OnNumberPopped.Raise(*this);
}
