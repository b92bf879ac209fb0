// Tops the rows of a bonus level. It pays nothing.
#pragma once

#include "level/destroyables/Destroyable.h"

class MultiplierGift : public Destroyable {
public:
    enum class OperationType { Multiply, Divide, Add, Subtract };

    static inline Event<MultiplierGift&> OnNumberPopped;

    /// No rule depends on it.
    OperationType operationType = OperationType::Multiply;

    void Pop() override;
    void ApplyOperation() {}

private:
    void OnPopped() override;
};
