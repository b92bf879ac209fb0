// The kit from which every screen is made. Sizes are in canvas units: the screen is 720 wide and about 1280 high.
//
//     auto& settings = kit::Window<SettingsWindow>(stage, "SettingsWindow");
//     kit::Backdrop(settings);
//     auto& panel = kit::Panel(settings, {600, 640}, "SETTINGS");
//     settings.soundsButton = kit::IconButton(panel, "Sounds", {-130, 120}, palette::Blue, "sound-on");
//     settings.closeButton = kit::CloseButton(panel);
#pragma once

#include "content/kit/Basics.h"
#include "content/kit/Buttons.h"
#include "content/kit/Overlays.h"
#include "content/kit/Panels.h"
#include "content/kit/Widgets.h"
