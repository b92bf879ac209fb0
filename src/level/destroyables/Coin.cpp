/*
 * Shares SquashAndPay with the candy, so an upgrade is looked up by id at the moment of payment.
 */
#include "level/destroyables/Coin.h"

void Coin::Pop() {
    if (IsPopped()) return;

    SquashAndPay();
    OnPop.Raise(*this);
}
