/*
 * Restores the theme progress from the saves, dresses the level in the current theme and drives
 * the reward bar of the completed window. A finished level moves the bar one step; a watched video
 * unlocks the next locked theme, while a full bar can also be skipped, and both return the
 * progress to 0. The opened and skipped ids together decide which theme is offered next. Of the
 * methods that change this state, UnlockNextTheme is the one that saves by itself.
 */
#include "level/themes/ThemesManager.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "level/Level.h"
#include "level/camera/CameraAgent.h"
#include "level/camera/CameraController.h"
#include "level/layouts/LevelsGenerator.h"
#include "merge/collection/CollectionWindow.h"
#include "platform/Store.h"
#include "screens/completed/CompletedWindow.h"
#include "screens/completed/FillableReward.h"
#include "services/analytics/AnalyticsMediator.h"
#include "ui/effects/ParticlesController.h"

namespace {

constexpr auto OpenedKey = "ThemesManager.opened";
constexpr auto CurrentKey = "ThemesManager.current";
constexpr auto ProgressKey = "ThemesManager.progress";
constexpr auto SkippedKey = "ThemesManager.skipped";
constexpr auto ProgressLevelKey = "ThemesManager.progressLevel";

constexpr Vector2 FarFogDistance{70, 100};
constexpr float FillSeconds = 0.8f;
constexpr float FillDelay = 0.25f;

engine::Fog& Fog() {
    return engine::RenderSettings::Current().fog;
}

void SetFogDistance(Vector2 distance) {
    Fog().start = distance.x;
    Fog().end = distance.y;
}

FillableReward& Bar() {
    return CompletedWindow::Instance->GetFillableReward();
}

void Dress(Level& level, const ColorTheme& theme) {
    if (theme.environment) {
        level.SpawnEnvironment(theme.environment);
    } else {
        // Without this, a theme that has no environment would keep the one of the theme before it.
        level.ClearEnvironment();
    }
    level.SetMaterial(theme.environmentColor);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The lists are counted, so an id that is repeated or names no theme is dropped.
std::vector<int> LoadIds(const char* key, std::size_t themesCount) {
    std::vector<int> ids;
    for (const int id : platform::Saves().Get(key, std::vector{0}, themesCount)) {
        // With three themes, saved ids 0, 2, 2 and 7 load as 0 and 2.
        if (id >= 0 && std::cmp_less(id, themesCount) && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void ThemesManager::Describe(engine::Fields& fields) {
    fields("progressIncrementStep", progressIncrementStep);
}

void ThemesManager::OnWake() {
    Instance = *this;
    // Loading comes first, because Initialize sets the bar from the loaded progress.
    Load();
    Initialize();
    // A new layout comes with its template's own floor, which would otherwise show through the theme.
    LevelsGenerator::Instance->OnLevelSpawned.Add(*this, [this](Level& level) {
        // CurrentTheme throws when there are no themes, hence the test.
        if (!themes.empty()) Dress(level, CurrentTheme());
    });
}

void ThemesManager::OnStart() {
    Bar().SetActionOnVideoWatched([] { Instance->UnlockNextTheme(); });
}

void ThemesManager::Load() {
    openedItems = LoadIds(OpenedKey, themes.size());
    skippedItems = LoadIds(SkippedKey, themes.size());
    // Needs both lists loaded. If the save has every unopened theme skipped, nothing would be left
    // to offer.
    OfferSkippedThemesIfNoneLeft();
    currentThemeProgress = NormalizeProgress(platform::Saves().Get(ProgressKey, 0.0f));
    progressLevel = platform::Saves().Get(ProgressLevelKey, 0);
    // Pulls the saved id into the list: with four themes, 9 becomes 3 and -2 becomes 0. With no
    // themes the upper bound is -1, and the outer max still gives 0.
    currentThemeId = std::max(0, std::min(platform::Saves().Get(CurrentKey, 0), static_cast<int>(themes.size()) - 1));
    if (!themes.empty()) ApplyTheme(CurrentTheme());
}

void ThemesManager::Save() const {
    platform::Saves().Set(OpenedKey, openedItems);
    platform::Saves().Set(CurrentKey, currentThemeId);
    platform::Saves().Set(ProgressKey, engine::Clamp01(currentThemeProgress));
    platform::Saves().Set(SkippedKey, skippedItems);
    platform::Saves().Set(ProgressLevelKey, progressLevel);
}

void ThemesManager::Initialize() {
    Bar().SetFillNow(currentThemeProgress);
    // Must be read before SetFarFog overwrites the distances, as SetCloseFog restores these.
    initialFogDistance = {Fog().start, Fog().end};
}

float ThemesManager::NormalizeProgress(float savedProgress) {
    // A saved 75 becomes 0.75. Values between 1 and 2 count as fractions and are clamped to 1, as
    // is anything above 100.
    const bool isPercentage = savedProgress >= 2 && savedProgress <= 100;
    return engine::Clamp01(isPercentage ? savedProgress * 0.01f : savedProgress);
}

// With hue and saturation kept, every channel is proportional to the value.
Color ThemesManager::MakeLowerVue(Color color, float vueMultiplier) {
    // (0.8, 0.4, 0.2) with a multiplier of 0.5 gives (0.4, 0.2, 0.1), and the result is opaque
    // whatever the alpha was.
    return (color * vueMultiplier).WithAlpha(1);
}

// Applying

void ThemesManager::ApplyTheme(const ColorTheme& theme) {
    // CurrentTheme uses this id as an index, so a theme's id must equal its place in the list.
    currentThemeId = theme.id;
    CameraController::Instance->Camera().Camera().backgroundColor = theme.cameraColor;
    Fog().isEnabled = theme.fogColor.a != 0;
    if (Fog().isEnabled) Fog().color = theme.fogColor;
    Dress(LevelsGenerator::Instance->CurrentLevel(), theme);
    CollectionWindow::Instance->MarkThemeSelected(theme.id);
}

// An id that matches no theme changes nothing.
void ThemesManager::ApplyTheme(int themeId) {
    for (const auto& theme : themes) {
        if (theme.id == themeId) ApplyTheme(theme);
    }
}

void ThemesManager::SetCloseFog() const {
    SetFogDistance(initialFogDistance);
}

void ThemesManager::SetFarFog() const {
    SetFogDistance(FarFogDistance);
}

// Unlocking

bool ThemesManager::IsItemOpened(int id) const {
    return Contains(openedItems, id);
}

const ColorTheme* ThemesManager::NextLockedTheme() const {
    const auto next = std::ranges::find_if(
        themes, [this](const auto& theme) { return !IsItemOpened(theme.id) && !Contains(skippedItems, theme.id); });
    return next == themes.end() ? nullptr : &*next;
}

void ThemesManager::OfferSkippedThemesIfNoneLeft() {
    // With three themes, 0 opened and 1 and 2 skipped, the skipped list is emptied and theme 1 is
    // offered again.
    if (!IsAllOpened() && !NextLockedTheme()) skippedItems.clear();
}

void ThemesManager::IncrementTheme() {
    // At the default step of 0.25 an empty bar is full after four levels; further steps leave it
    // at 1.
    currentThemeProgress = engine::Clamp01(currentThemeProgress + progressIncrementStep);
    if (const auto* next = NextLockedTheme()) Bar().SetImage(next->icon);
    Bar().SetFill(currentThemeProgress, FillSeconds, FillDelay);
}

void ThemesManager::IncrementThemeForLevel(int level) {
    // The exchange stores the new level and returns the old one. Level 5 after level 4 adds a
    // step; level 5 again falls through and sets the bar without animation.
    if (std::exchange(progressLevel, level) != level) return IncrementTheme();

    if (const auto* next = NextLockedTheme()) Bar().SetImage(next->icon);
    Bar().SetFillNow(currentThemeProgress);
}

void ThemesManager::TryToSkipCurrentTheme() {
    if (currentThemeProgress < 1) return;

    if (const auto* next = NextLockedTheme()) skippedItems.push_back(next->id);
    if (skippedItems.size() + openedItems.size() >= themes.size()) skippedItems.clear();
    currentThemeProgress = 0;
    Bar().ResetFill();
}

void ThemesManager::UnlockNextTheme() {
    // The pointer leads into the theme list, which stays unchanged here, so it remains valid while
    // the id lists change.
    const auto* theme = NextLockedTheme();
    if (!theme) return;

    openedItems.push_back(theme->id);
    // Has to follow the push, so that the theme just opened no longer counts as one left to offer.
    OfferSkippedThemesIfNoneLeft();
    currentThemeProgress = 0;
    ApplyTheme(*theme);
    CollectionWindow::Instance->MarkThemeUnlocked(theme->id);
    CompletedWindow::Instance->ShowRewardGroupNow();
    ParticlesController::Instance->GetFireworks().StartFireworks();
    Bar().ResetFill();
    // Comes after the lists, the progress and the current theme are updated, so that one save
    // holds them all.
    Save();
    AnalyticsMediator::Instance->SendThemeOpened();
}
