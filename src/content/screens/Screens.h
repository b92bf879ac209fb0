// The windows that every player passes through: the HUD, the main menu, and the ends of a level.
#pragma once

#include "content/Stage.h"

class FakeLeaderboard;
class MapView;

namespace content {

void BuildScreens(const Stage& stage);

// Its parts, a file each.

void BuildHud(const Stage& stage);
void BuildMainMenu(const Stage& stage);
/// Fills `strip`.
MapView& BuildLevelMap(const Stage& stage, RectObject& strip);
void BuildCompletedWindow(const Stage& stage);
FakeLeaderboard& BuildLeaderboard(const Stage& stage, RectObject& panel);

}  // namespace content
