/*
 * Writes the seconds it is given into its label as clock text.
 */
#include "foundation/time/TimerView.h"

#include "engine/canvas/Label.h"
#include "foundation/time/DateTimeExtensions.h"

void TimerView::SetTime(float timeInSeconds) {
    timeTextField->SetText(DateTimeExtensions::SecondsToTimeString(timeInSeconds));
}
