// Web requests that never hold up a frame. Only http and https are spoken, also after a redirect.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The maker's server. While settings leave their addresses on this host, a server inside the process answers them.
inline constexpr std::string_view MakerHost = "tavrono.example";
inline constexpr auto DefaultProbeAddress = "https://tavrono.example/probe";
inline constexpr auto DefaultPromotionListAddress = "https://tavrono.example/crossAppAds/php/handler.php";
inline constexpr auto DefaultNetworkTimeAddress = "http://tavrono.example/";

struct WebResponse {
    /// Empty for a success: a whole answer with a status from 200 to 299.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    std::map<std::string, std::string> headers;
    std::string body;
    /// The answer went past the most that is taken, and was dropped.
    bool isTooLarge = false;
};

/// A request on its way. It is aborted when its last copy goes, as when the routine that waits for it is stopped.
class WebRequest {
public:
    explicit WebRequest(std::shared_ptr<std::optional<WebResponse>> response) : response(std::move(response)) {}

    bool IsDone() const { return response->has_value(); }
    bool Succeeded() const { return IsDone() && Error().empty(); }

    // These throw before it is done.
    const std::string& Error() const { return response->value().error; }
    int Status() const { return response->value().status; }
    bool IsTooLarge() const { return response->value().isTooLarge; }
    /// Empty for a download.
    const std::string& Text() const { return response->value().body; }
    /// Names compare without regard to case.
    std::optional<std::string> Header(std::string_view name) const;

private:
    std::shared_ptr<std::optional<WebResponse>> response;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    [[nodiscard]] virtual WebRequest Get(const std::string& address) = 0;
    /// The file appears only when it is complete; a failed or aborted download leaves nothing behind.
    [[nodiscard]] virtual WebRequest Download(const std::string& address, const std::filesystem::path& file) = 0;
    /// Holds the calling thread until the request is done.
    virtual void Wait(const WebRequest& request) = 0;
};

HttpClient& Http();

}  // namespace platform
