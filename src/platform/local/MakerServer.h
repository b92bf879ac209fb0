// The stand-in for the maker's web server: a real HTTP server on loopback, which starts with the first request for it.
// It serves the probe page, the list of promoted apps, and the sample app's icon and clip from assets/server/.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace platform {

struct ServerReply {
    /// A stalled reply never comes; a cut-off one ends halfway through its body; an endless one sends its body again
    /// and again, without a length, until the client goes; a trickling one sends its body a byte every 0.2 s, and
    /// without a body, bytes every 0.2 s until the client goes.
    enum class Fault { None, Stall, CutOff, Endless, Trickle };

    int status = 200;
    std::string body;
    /// Date is the game's clock unless it is given here; an empty value leaves a header out.
    std::map<std::string, std::string> headers;
    Fault fault = Fault::None;
};

class MakerServer {
public:
    MakerServer();
    ~MakerServer();

    /// For an address on the maker's host, the same page on loopback; any other address as it is.
    std::string Route(const std::string& address, UtcTime now);

    /// Replaces a page, or adds one. A path begins with a slash.
    void Serve(const std::string& path, ServerReply reply);
    void Restore(const std::string& path);
    /// While set, nothing listens where requests are sent.
    void SetRefusing(bool refuses) { isRefusing = refuses; }
    int RequestCount(const std::string& path) const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    bool isRefusing = false;
};

}  // namespace platform
