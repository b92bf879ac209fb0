/*
 * Pop only squashes; the event follows from OnPopped, once the contact handler's call to Pop has
 * returned.
 */
#include "level/destroyables/Gift.h"

void Gift::Pop() {
    if (!IsPopped()) Squash();
}

void Gift::OnPopped() {
    OnGiftPopped.Raise(*this);
}
