// Base of everything that stands in a cell of the board. A new move replaces the one under way; a popup runs beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Handles.h"
#include "merge/grid/ICellItem.h"
#include "merge/items/IMergeable.h"

namespace Tavrono::MergeSystem {

class Item : public Component, public IMergeable, public ICellItem {
public:
    /// Raised by Destruct, while the item still exists.
    static inline Event<Item&> OnDestroyed;

    /// Of the template. A drink's permanent upgrade is kept under it.
    int id = 0;
    Ref<engine::Collider> collider;
    /// Its parent is the level badge.
    Ref<engine::Label> levelText;
    Ref<engine::MeshRenderer> model;
    engine::SpritePtr sprite;

    int Id() const { return id; }
    engine::MeshRenderer& Model() const override { return *model; }
    const engine::SpritePtr& GetSprite() const { return sprite; }
    SceneObject& Transform() const override { return Object(); }

    int Level() const override { return level; }
    void SetLevel(int newLevel) override;
    Ref<Cell> GetCell() const override { return cell; }
    void SetCell(Ref<Cell> newCell) override { cell = newCell; }
    /// Set on both items of a merge from the drop on.
    bool IsToBeMerged() const { return isToBeMerged; }
    void SetToBeMerged(bool toBeMerged) { isToBeMerged = toBeMerged; }

    void Initialize();
    /// Frees the cell at once. The object itself goes at the end of the frame.
    virtual void Destruct();

    void MoveTo(Vector3 position, float duration, Callback onComplete) override;
    void MoveTo(Vector3 position, Quaternion rotation, float duration, Callback onComplete = {});
    void MoveBackToCell(float duration, Callback onComplete = {});
    /// Jumps this share of the way at once.
    void MoveTo(Vector3 position, float smoothness);
    void Stop();

    virtual void Show(Callback onComplete = {});
    virtual void Hide(Callback onComplete = {});
    void Popup() override;
    virtual void Highlight() {}
    virtual void Dehighlight() {}

    /// The level badge.
    void ShowText();
    void HideText();

    /// A ghost cannot be picked.
    void MakeGhost(const engine::MaterialPtr& ghostMaterial);
    void MakeNormal();

protected:
    void OnWake() override { Initialize(); }
    void OnDestroy() override;

private:
    std::string PopupId() const;

    bool isInitialized = false;
    std::int64_t tweenId = 0;
    std::vector<engine::MaterialPtr> initialMaterials;
    int level = 1;
    Ref<Cell> cell;
    bool isToBeMerged = false;
};

}  // namespace Tavrono::MergeSystem
