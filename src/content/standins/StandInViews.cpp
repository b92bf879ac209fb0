/*
 * Creates the banner, system dialog, ad card and reminder views, each on a group of its own. Three
 * share a canvas with a high sort order, while the dialog goes into the game's top layer. Each
 * view then follows its local service by itself.
 */
#include "content/standins/StandInViews.h"

#include "content/kit/Basics.h"
#include "content/kit/Panels.h"
#include "content/standins/AdCardView.h"
#include "content/standins/ReminderToast.h"
#include "content/standins/SystemDialogView.h"
#include "engine/canvas/Canvas.h"
#include "platform/local/StandIns.h"

namespace content {
namespace {

constexpr int AboveTheGame = 1000;
constexpr float BannerHeight = 100;

// Shows the strip for as long as the ad service says so, asking in each update.
class BannerView : public Component {
public:
    void Build() {
        auto& plate = kit::Picture(Object(), {0, BannerHeight / 2, anchor::Bottom},
                                   {engine::Canvas::ScreenWidth, BannerHeight}, nullptr, palette::Ink);
        plate.Object().SetName("BannerStrip");
        // Catches the taps on the strip, so they do not reach the game beneath it.
        plate.SetRaycastTarget(true);
        kit::Label(plate, {}, {400, 50}, "Advertisement", {.size = 28, .color = palette::Locked});
        // Hides the strip and not this component's own object, so OnUpdate keeps running and can
        // show it again.
        strip = kit::Hidden(plate.Object());
    }

private:
    void OnUpdate() override { strip->SetActive(platform::Local().ads.IsBannerShown()); }

    Ref<SceneObject> strip;
};

}  // namespace

void BuildStandInViews(const Stage& stage) {
    auto& screen = stage.root.AddRect("StandIns");
    screen.Add<engine::Canvas>().sortOrder = AboveTheGame;

    kit::Group(screen, "Banner").Add<BannerView>().Build();
    // Over every window, and under the counters, which stay in sight while a reward flies to them after a share.
    kit::Group(kit::TopLayer(stage), "SystemDialog").Add<SystemDialogView>().Build();
    // Later siblings lie on top: the ad card covers the banner, and a reminder can slide in over
    // both.
    kit::Group(screen, "AdCard").Add<AdCardView>().Build();
    kit::Group(screen, "Reminder").Add<ReminderToast>().Build();
}

}  // namespace content
