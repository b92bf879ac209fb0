// A group of cells that is bought with gems.
#pragma once

#include <cstdint>

#include "merge/grid/CellsGroup.h"

class HyperCasualButton;

namespace Tavrono::MergeSystem {

class CellsGroupGems : public CellsGroup {
public:
    Ref<HyperCasualButton> buyButton;
    std::uint64_t price = 0;

    void Describe(engine::Fields& fields);

    void Initialize() override;
    void UpdateButton();
    void SetButtonText();
    void Buy();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsAffordable() const;
};

}  // namespace Tavrono::MergeSystem
