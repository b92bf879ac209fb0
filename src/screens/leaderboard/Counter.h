// A label with a whole number, which it can count its way to.
#pragma once

#include <string>

#include "foundation/Vocabulary.h"

class Counter : public Component {
public:
    std::string format = "{0}";
    Ref<engine::Label> label;

    /// Already the new number while the label is still counting.
    int GetCount() const { return value; }
    void SetCountQuiet(int newValue);
    void SetCount(int newValue, float duration);

private:
    void Show(int number);

    int value = 0;
};
