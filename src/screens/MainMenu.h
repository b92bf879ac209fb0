// The screen between levels: the level map, a play button per mode and the way to the other windows.
#pragma once

#include "ui/windows/UIWindow.h"

class HyperCasualButton;
class MapView;
class PlayButton;

class MainMenu : public UIWindow {
public:
    static inline Ref<MainMenu> Instance;

    Ref<PlayButton> tapToPlayHolesButton;
    Ref<PlayButton> tapToPlayStairsButton;
    Ref<HyperCasualButton> settingsButton;
    Ref<HyperCasualButton> collectionButton;
    Ref<HyperCasualButton> tasksButton;
    /// The row of the buttons above, which other features join with buttons of their own.
    Ref<RectObject> buttonsRow;
    Ref<engine::Label> levelText;
    Ref<MapView> mapView;

    PlayButton& TapToPlayHolesButton() const { return *tapToPlayHolesButton; }
    PlayButton& TapToPlayStairsButton() const { return *tapToPlayStairsButton; }
    HyperCasualButton& TasksButton() const { return *tasksButton; }
    RectObject& ButtonsRow() const { return *buttonsRow; }
    MapView& GetMapView() const { return *mapView; }

    void UpdateLevel();

    /// The shop brings its own button.
    void OnShopButtonClick() {}

private:
    void OnWake() override;
    void SignEvents() override;
    void Open() override;
    void RemoveEvents() override;

    void UpdateCollectionButton();
    void UpdateTasksButton();

    // Each of these opens another window, which closes the menu and so unbinds all five.
    void OnTapToPlayHolesButtonClick();
    void OnTapToPlayStairsButtonClick();
    void OnSettingsButtonClick();
    void OnCollectionButtonClick();
    void OnTasksButtonClick();
};
