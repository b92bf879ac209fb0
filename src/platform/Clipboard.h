// The system's clipboard, for UTF-8 text.
#pragma once

#include <string>

namespace platform {

class TextClipboard {
public:
    virtual ~TextClipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

TextClipboard& Clipboard();

}  // namespace platform
