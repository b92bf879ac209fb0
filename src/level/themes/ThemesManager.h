// The colour themes: which are opened, skipped and applied, and the bar that leads to the next one.
#pragma once

#include <vector>

#include "foundation/Vocabulary.h"
#include "level/themes/ColorTheme.h"

class ThemesManager : public Component {
public:
    static inline Ref<ThemesManager> Instance;

    /// In unlocking order.
    std::vector<ColorTheme> themes;
    /// What a completed level adds to the bar.
    float progressIncrementStep = 0.25f;

    void Describe(engine::Fields& fields);

    const std::vector<ColorTheme>& Themes() const { return themes; }
    const ColorTheme& CurrentTheme() const { return themes.at(currentThemeId); }
    float CurrentThemeProgress() const { return currentThemeProgress; }
    int OpenedThemesCount() const { return static_cast<int>(openedItems.size()); }
    bool IsAllOpened() const { return openedItems.size() >= themes.size(); }
    bool IsItemOpened(int id) const;
    /// The first that is neither opened nor skipped. Null once all are opened.
    const ColorTheme* NextLockedTheme() const;

    void ApplyTheme(const ColorTheme& theme);
    void ApplyTheme(int themeId);
    void SetCloseFog() const;
    void SetFarFog() const;

    void IncrementTheme();
    /// The step of a completed level, once for each level: a game left in the completed window shows the same
    /// level's end again, and then only the bar as it stands.
    void IncrementThemeForLevel(int level);
    /// Does nothing unless the bar is full.
    void TryToSkipCurrentTheme();
    void UnlockNextTheme();

    void Load();
    void Save() const;
    void Initialize();

    /// Old saves hold a percentage.
    static float NormalizeProgress(float savedProgress);
    static Color MakeLowerVue(Color color, float vueMultiplier);

private:
    void OnWake() override;
    void OnStart() override;

    void OfferSkippedThemesIfNoneLeft();

    int currentThemeId = 0;
    std::vector<int> openedItems{0};
    std::vector<int> skippedItems{0};
    float currentThemeProgress = 0;
    /// The last level that added its step.
    int progressLevel = 0;
    Vector2 initialFogDistance;
};
