// Opens a web page outside the game.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Starts with http:// or https://, names a host, and holds no space or control character.
bool IsWebAddress(std::string_view address);

class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    /// Addresses may come from a server, so anything but a web address is refused with a warning.
    bool Open(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

WebBrowser& Browser();

}  // namespace platform
