/*
 * Shows the banner's place while ads are on, hands its height to UI, and keeps this object last
 * among its siblings. OnAdsChanged drives the visibility, while the order is checked before each
 * canvas render for as long as the object is enabled.
 */
#include "services/ads/BannerUIHandler.h"

#include "engine/canvas/CanvasSystem.h"
#include "services/ads/LevelPlayManager.h"
#include "ui/windows/UI.h"

void BannerUIHandler::OnWake() {
    LevelPlayManager::OnAdsChanged.Add(*this, &BannerUIHandler::UpdateBannerVisibility);
    EnsureLastSibling(false);
    UpdateBannerVisibility();
}

void BannerUIHandler::OnEnable() {
    engine::CanvasSystem::OnBeforeRender.Add(*this, &BannerUIHandler::EnsureLastSiblingIfNeeded);
    EnsureLastSibling(true);
}

void BannerUIHandler::OnDisable() {
    // Only the render hook goes. The OnAdsChanged subscription must outlive a disable, since it is
    // what shows the object again.
    engine::CanvasSystem::OnBeforeRender.RemoveAll(*this);
}

void BannerUIHandler::Show() {
    Object().SetActive(true);
    UI::Instance->ShowBannerPlace(Height());
}

void BannerUIHandler::Hide() {
    Object().SetActive(false);
    UI::Instance->HideBannerPlace();
}

void BannerUIHandler::UpdateBannerVisibility() {
    LevelPlayManager::Instance->GetAdsData().AreAdsEnabled ? Show() : Hide();
}

void BannerUIHandler::EnsureLastSibling(bool force) {
    const auto* parent = Object().Parent();
    if (!parent) return;

    const auto& siblings = parent->Children();
    // A forced call sets the index even if this object is already last.
    if (force || siblings.back() != &Object()) Object().SetSiblingIndex(static_cast<int>(siblings.size()));
}

void BannerUIHandler::EnsureLastSiblingIfNeeded() {
    // Looking at the last sibling costs less than remembering what has changed.
    EnsureLastSibling(false);
}
