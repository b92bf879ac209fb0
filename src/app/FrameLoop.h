// Runs a game in a window until it quits.
#pragma once

namespace platform {
class Window;
}

namespace app {

class Game;

void RunFrameLoop(Game& game, platform::Window& window);

}  // namespace app
