/*
 * Builds the in-app update service with its popup, the debug menu and, if the config asks for it,
 * an overlay with a log console. The debug settings are loaded once and passed down to the
 * helpers. The debug menu sits on the top layer; its panel holds a grid of actions, a code field
 * that receives this grid as a group to hide, and a log view with two states. Each action is a
 * button with its handler component on the same object.
 */
#include "content/services/Maintenance.h"

#include "content/kit/Kit.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextField.h"
#include "foundation/currency/AdaptivePriceView.h"
#include "services/debug/DebugMenu.h"
#include "services/debug/DebugMenuButtons.h"
#include "services/debug/DebugMenuLogsHandler.h"
#include "services/debug/DebugMenuPasswordGroupHandler.h"
#include "services/debug/DeveloperMenu.h"
#include "services/debug/LogConsole.h"
#include "services/updates/InAppUpdatesService.h"

namespace content {
namespace {

struct DebugSettings {
    std::string password;
    Price debugReward;
    std::string debugPackageName;
    bool showsDeveloperMenu = false;

    // Ties each field to its key in the config. The two names may differ, as with Password, so
    // renaming a field need not touch the config.
    void Describe(engine::Fields& fields) {
        fields("Password", password);
        fields("debugReward", debugReward);
        fields("debugPackageName", debugPackageName);
        fields("showsDeveloperMenu", showsDeveloperMenu);
    }
};

constexpr Vector2 ActionSize{290, 88};

UIPopup& UpdatePopup(RectObject& root) {
    auto& popup = kit::Popup<UIPopup>(root, {560, 460}, "UPDATE", palette::Blue);
    kit::Paragraph(*popup.content, {0, 40}, {460, 150}, "A new version is ready to install.");
    auto& install = kit::Button(*popup.content, "Install", {0, -125}, {320, 110}, palette::Green, "INSTALL");
    install.Object().Add<InAppUpdateButtonClickHandler>().button = install;
    return popup;
}

/// The next button of a grid of two columns.
template <class T>
T& Action(RectObject& grid, const std::string& caption, Color color = palette::Blue) {
    // The number of children before adding is the new button's index, so the grid should hold
    // nothing but these buttons, and the order of calls sets their order on screen. Even indexes
    // go left and odd ones right, and index / 2 drops the remainder to give the row. Index 5, for
    // example, lands at x = 152 and y = 400 - 2 * 98 = 204.
    const int index = static_cast<int>(grid.Children().size());
    const Vector2 at(index % 2 == 0 ? -152 : 152, 400 - index / 2 * 98);
    auto& button = kit::Button(grid, caption, at, ActionSize, color, caption);
    auto& action = button.Object().Add<T>();
    action.button = button;
    return action;
}

RectObject& BuildActions(RectObject& panel, SceneObject& fpsCounter, const DebugSettings& settings) {
    auto& grid = kit::Group(panel, "Actions");

    auto& cooldown = Action<DebugMenuAdsInterstitialCooldownUpdater>(grid, "Cooldown");
    // The button's own caption doubles as the time field.
    cooldown.timeField = cooldown.button->Text();
    Action<DebugMenuShowInterstitial>(grid, "Interstitial");

    auto& money = Action<DebugMenuButtonAddPrice>(grid, "Add money", palette::Green);
    // The caption gives way to the price view, but the object keeps its name.
    money.button->Text().SetText("");
    money.adaptivePriceView = kit::PriceView(*money.button, {0, 4}, {260, 40});
    money.debugReward = settings.debugReward;

    Action<DebugMenuButtonFPS>(grid, "Show FPS").fpsCounter = fpsCounter;
    Action<DebugMenuTestAppInstalled>(grid, "Is app installed").debugPackageName = settings.debugPackageName;
    Action<DebugMenuShowRateUs>(grid, "Rate us");
    Action<DebugMenuCrossAppAdsButtonHandler>(grid, "Cross-app ad", palette::Orange);
    Action<DebugMenuButtonClearSaves>(grid, "Clear saves", palette::Red);
    return grid;
}

void BuildCodeField(RectObject& panel, RectObject& actions, const std::string& password) {
    auto& card = kit::Card(panel, {0, 260}, {420, 100});
    card.SetRaycastTarget(true);
    auto& field = card.Object().Add<engine::TextField>();
    field.label = kit::Label(card, {}, {380, 80}, "", {.size = 44, .color = palette::Ink});
    field.placeholder = kit::Label(card, {}, {380, 80}, "Access code", {.color = palette::Locked}).Object();

    auto& group = kit::Group(panel, "Code");
    // The card may be wrapped in outer objects, so the loop climbs from it to the direct child of
    // the panel, and that is what moves into the group; moving the card alone would leave its
    // wrapping behind. The card must lie somewhere under the panel for the climb to end. If it is
    // a direct child already, the loop does nothing.
    SceneObject* whole = &card.Object();
    while (whole->Parent() != &panel) whole = whole->Parent();
    whole->SetParent(&group, false);

    auto& lock = group.Add<DebugMenuPasswordGroupHandler>();
    lock.passwordInputField = field;
    lock.groupsToHide = {actions};
    lock.Password = password;
}

void BuildLogs(RectObject& panel) {
    auto& logs = kit::Group(panel, "Logs").Add<DebugMenuLogsHandler>();

    auto& hidden = kit::Group(logs, "Hidden");
    logs.hiddenLogsGroup = hidden;
    logs.showLogsButton = kit::Button(hidden, "ShowLogs", {-152, -450}, ActionSize, palette::Orange, "Show logs");

    auto& shown = kit::Hidden(kit::Group(logs, "Shown"));
    logs.shownLogsGroup = shown;
    // Takes the same spot as "Show logs", so the two work as one switch when the groups trade
    // places.
    logs.hideLogsButton = kit::Button(shown, "HideLogs", {-152, -450}, ActionSize, palette::Orange, "Hide logs");
    logs.copyLogsButton = kit::Button(shown, "CopyLogs", {152, -450}, ActionSize, palette::Blue, "Copy logs");

    kit::Plate(shown, {0, -180}, {610, 430});
    auto& scroll = kit::Group(shown, "Scroll", {0, -180}, {580, 410}).Add<engine::ScrollView>();
    // Anchored and pivoted at the top left, so a longer text grows right and down from that
    // corner.
    auto& text = kit::Group(scroll, "Text", {0, 0, anchor::TopLeft}).SetPivot(anchor::TopLeft);
    logs.logsText = text.Add<engine::Label>("", 24.0f);
    logs.logsText->SetColor(palette::Ink);
    logs.logsText->SetAlignment(anchor::TopLeft);
    logs.logsTextContainer = scroll.content = text;
}

void BuildDebugMenu(const Stage& stage, const DebugSettings& settings) {
    auto& root = kit::Group(kit::TopLayer(stage), "DebugMenu");
    root.Add<DebugMenuSpawner>();
    auto& menu = root.Add<DebugMenu>();

    auto& fpsCounter = kit::Hidden(kit::Label(root, {0, -16, anchor::Top}, {200, 30}, "", {.size = 24})).Object();
    fpsCounter.Add<FpsCounter>();

    auto& content = kit::Group(root, "Content");
    kit::Backdrop(content);
    auto& panel = kit::Panel(content, {660, 1040}, "DEBUG", palette::Purple, {0, 20});
    menu.content = content;
    menu.closeButton = kit::CloseButton(panel);
    // BuildActions runs first, as an argument, so the grid exists before the code field that
    // refers to it.
    BuildCodeField(panel, BuildActions(panel, fpsCounter, settings), settings.password);
    BuildLogs(panel);
}

}  // namespace

void BuildMaintenance(const Stage& stage) {
    auto& updates = stage.Add<InAppUpdatesService>("InAppUpdatesService");
    stage.config.Read("InAppUpdatesConfig", updates.config);
    updates.config.PopupPrefab = Prefab<UIPopup>("UpdatePopup", UpdatePopup);

    const auto settings = stage.config.Load<DebugSettings>("DebugMenu");
    BuildDebugMenu(stage, settings);
    // The debug menu is built in either case; only the overlay depends on this setting.
    if (settings.showsDeveloperMenu) {
        auto& overlay = stage.Add<DeveloperMenu>("DeveloperMenu");
        overlay.console = overlay.Object().Add<LogConsole>();
    }
}

}  // namespace content
