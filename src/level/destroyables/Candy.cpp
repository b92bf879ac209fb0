/*
 * Leaves squash and payment to SquashAndPay, then raises the candy's own event.
 */
#include "level/destroyables/Candy.h"

void Candy::Pop() {
    if (IsPopped()) return;

    SquashAndPay();
    OnPop.Raise(*this);
}
