// A game test that works the local ad service.
#pragma once

#include "platform/local/StandIns.h"
#include "services/ads/LevelPlayManager.h"
#include "support/GameTest.h"

class AdsTest : public GameTest {
protected:
    platform::LocalAds& Ads() const { return Game().GetStandIns().ads; }
    platform::LocalSettings& Outcomes() const { return Game().GetStandIns().settings; }
    LevelPlayManager& Manager() const { return *LevelPlayManager::Instance; }

    void StartAtLevel(int level) {
        PresetLevel(level);
        Start();
    }

    /// So that the next break in the game gets an interstitial.
    void EndCooldown() { Manager().GetAdsData().CurrentInterstitialCooldown = 0; }

    void WatchAd() {
        ASSERT_TRUE(WaitUntil([&] { return Ads().Card().has_value(); }, 3)) << DescribeScreen();
        Ads().WatchCardToEnd();
        Step(4);
    }

    /// Closes the video that is up without its reward, which comes when the result is called.
    Callback CloseVideoAndHoldReward() {
        const auto card = Ads().Card().value();
        Ads().CloseCard();
        Step(4);
        return [card] { card.ad->OnRewarded.Raise(card.info, {}); };
    }

    /// How often the text service has got the event of that name.
    int EventCount(const std::string& name) const {
        const auto isEvent = [&](const auto& line) { return line.find('"' + name + '"') != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(Game().GetStandIns().textAnalytics.log.Lines(), isEvent));
    }
};
