// Does at random everything that a player, a phone or a network can do to the game.
#pragma once

#include "engine/math/Random.h"
#include "support/Player.h"

class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

    /// Leaves the game running and in focus, with the services working again, except for what failed as the game
    /// last started. Throws at the first logged exception.
    void Play(float minutes);

private:
    void Act();
    void TapAButton();
    void DragAnItem();
    void TouchWithFingers();
    void HoldKeys();
    void LoseFocus();
    void Hitch();
    void JumpClock();
    void Restart();
    std::string FailingStart();
    void UpsetServices();
    void MendServices();
    void CheckLog();
    Vector2 AnyPixel();

    Player& player;
    engine::RandomStream random;
};
