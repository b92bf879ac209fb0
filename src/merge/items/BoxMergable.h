// A box on the board. It merges with boxes of its level, and a quick tap opens it into a drink one level higher.
#pragma once

#include "merge/items/Item.h"

class BoxMergable : public Item {
public:
    /// Carries the drink that came out.
    static inline Event<Item&> OnUnpacked;

    /// Opens the short time in which a drop counts as a tap.
    void InvokeUnpack();
    void Unpack();
    void Destruct() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnItemPicked(Item& item);
    void OnItemDropped(Item& item);

    bool isUnpackedInvoked = false;
};
