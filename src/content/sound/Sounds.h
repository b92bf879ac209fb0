// The game's sound effects as recipes. Those with a `variant` differ a little for 0, 1 and 2.
#pragma once

#include "content/sound/SoundRecipe.h"

namespace content::sounds {

SoundRecipe Fanfare();
SoundRecipe Firework(int variant);
SoundRecipe CoinShower();
SoundRecipe CanClink(int variant);
SoundRecipe GlassClink(int variant);
SoundRecipe Plop(int variant);
SoundRecipe BalloonPop(int variant);
SoundRecipe FoamBurst(int variant);
SoundRecipe Pouring();
SoundRecipe Explosion(int variant);
SoundRecipe SoftThud();
SoundRecipe CoinChime(int variant);
SoundRecipe Shatter(int variant);

}  // namespace content::sounds
