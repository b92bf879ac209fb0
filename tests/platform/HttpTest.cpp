/*
 * Drives the HTTP client against the fixture's local server: a test scripts a reply for a path,
 * starts a request, then runs frames with Update or calls Wait before it reads the result.
 * Downloads go to one path in the fixture's folder, so an empty folder proves that a failed or
 * dropped download left nothing behind. Time limits and the state of the network are set through
 * Local().
 */
#include <chrono>
#include <thread>

#include "platform/Files.h"
#include "platform/Http.h"
#include "support/PlatformTest.h"

namespace {

using platform::Http;
using platform::ServerReply;
using testing::HasSubstr;

const std::string Page = "https://tavrono.example/page";

class HttpTest : public PlatformTest {
protected:
    bool IsFolderEmpty() const { return std::filesystem::is_empty(folder.Path()); }

    const std::filesystem::path file = folder.Path() / "download";
};

TEST_F(HttpTest, AnswersComeInTheNextFrameWithTheirHeaders) {
    const auto probe = Http().Get(platform::DefaultProbeAddress);
    const auto list = Http().Get(platform::DefaultPromotionListAddress);
    EXPECT_FALSE(probe.IsDone());
    Update();

    EXPECT_TRUE(probe.Succeeded());
    // Header names match without regard to case, hence the odd spelling; an absent header is
    // nullopt and not an empty string.
    EXPECT_EQ(probe.Header("dATE"), "Wed, 05 Mar 2025 10:00:00 GMT");
    EXPECT_EQ(probe.Header("absent"), std::nullopt);
    EXPECT_THAT(list.Text(), HasSubstr(std::string(platform::ApplicationIdentifier)));
}

TEST_F(HttpTest, ADownloadFollowsRedirectsAndKeepsEveryByte) {
    // The Location is a bare path, so the client has to resolve it against the address of the
    // page. The file must then hold the video's bytes and not the body "moved".
    Local().server.Serve("/page", {302, "moved", {{"Location", "/media/bubblebounce-video.mp4"}}});
    const auto request = Http().Download(Page, file);
    Http().Wait(request);

    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_TRUE(platform::ReadBytes(file) == engine::ReadFile(engine::AssetPath("server/bubblebounce-video.mp4")));
}

TEST_F(HttpTest, BadRepliesFailAndLeaveNoFile) {
    // Each reply is paired with a piece of the error it must cause. The last one redirects the
    // page to itself, so only a limit on redirects can end it.
    const std::pair<ServerReply, const char*> cases[] = {
        {{500, "broken"}, "500"},
        {{.body = std::string(1000, 'x'), .fault = ServerReply::Fault::CutOff}, "remaining"},
        {{302, "", {{"Location", "file:///etc/passwd"}}}, "\"file\""},
        {{302, "", {{"Location", "ftp://127.0.0.1:1/x"}}}, "\"ftp\""},
        {{302, "", {{"Location", "/page"}}}, "redirects"},
    };
    for (const auto& [reply, error] : cases) {
        Local().server.Serve("/page", reply);
        const auto request = Http().Download(Page, file);
        Update();
        EXPECT_THAT(request.Error(), HasSubstr(error));
        EXPECT_TRUE(IsFolderEmpty()) << error;
    }
}

TEST_F(HttpTest, RequestsThatReachNoServerFail) {
    const auto errorOf = [&](const std::string& address) {
        const auto request = Http().Get(address);
        Update();
        return request.Error();
    };
    EXPECT_THAT(errorOf("file:///etc/passwd"), HasSubstr("Not an http"));
    Local().server.SetRefusing(true);
    EXPECT_THAT(errorOf(platform::DefaultProbeAddress), HasSubstr("connect"));
    // The server still refuses connections here, so the different message shows that a missing
    // network is reported ahead of a refusal.
    Local().settings.device.isNetworkReachable = false;
    EXPECT_THAT(errorOf(platform::DefaultProbeAddress), HasSubstr("no network"));
}

TEST_F(HttpTest, AStallHoldsUpNoFrameAndEndsByTimeOutOrAbort) {
    Local().server.Serve("/page", {.fault = ServerReply::Fault::Stall});
    Local().settings.http = {.timeoutSeconds = 60, .settlesBetweenFrames = false};
    {
        const auto dropped = Http().Download(Page, file);
        // Waits until the server has counted the request, so that the stall is really under way;
        // IsDone ends the wait early if the request fails before that.
        ASSERT_TRUE(UpdateUntil([&] { return Local().server.RequestCount("/page") > 0 || dropped.IsDone(); }));
        Update(100);
        EXPECT_FALSE(dropped.IsDone());
    }
    // The handle has left its scope unfinished, which drops the download; no partial file may
    // remain after the next frame.
    Update();
    EXPECT_TRUE(IsFolderEmpty());

    // The page still stalls, so this shorter limit is what has to end the next request.
    Local().settings.http.timeoutSeconds = 0.1f;
    const auto request = Http().Get(Page);
    Http().Wait(request);
    EXPECT_THAT(request.Error(), HasSubstr("timed out"));
}

TEST_F(HttpTest, AnAnswerThatCrawlsFailsOnceItHasBeenTooSlowForItsWindow) {
    // A byte every 0.2 s is never silent, so only the low-speed limit can end it; it would take 200 s.
    Local().server.Serve("/page", {.body = std::string(1000, 'x'), .fault = ServerReply::Fault::Trickle});
    Local().settings.http = {.lowSpeedSeconds = 1, .settlesBetweenFrames = false};
    const auto text = Http().Get(Page);
    const auto download = Http().Download(Page, file);
    // Keeps a limit that never strikes from hanging the run. It is well below the 200 s of the
    // whole crawl (1000 bytes at 0.2 s each), so the loop cannot end by plain completion.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(text.IsDone() && download.IsDone()) && std::chrono::steady_clock::now() < bound) {
        Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(text.IsDone() && download.IsDone());
    for (const auto* request : {&text, &download}) {
        EXPECT_THAT(request->Error(), HasSubstr("Operation too slow. Less than 1024 bytes/sec transferred the last 1"));
    }
    EXPECT_TRUE(IsFolderEmpty());

    // Whatever comes fast enough is taken, even in that short window.
    Local().server.Restore("/page");
    // 4 << 20 bytes are 4 MiB, and the one-second window set above still applies.
    Local().server.Serve("/page", {.body = std::string(4 << 20, 'x')});
    const auto whole = Http().Download(Page, file);
    Http().Wait(whole);
    EXPECT_TRUE(whole.Succeeded()) << whole.Error();
}

TEST_F(HttpTest, OnlyWebAddressesAreOpenedAndOnlyPlainNamesAreDataFiles) {
    // Only the last address gets through: its scheme counts in capitals too, and its shell
    // characters arrive unchanged. The others have no host, no web scheme, or contain white space.
    for (const auto* address : {"", "http://", "https:///x", "file:///x", "javascript:x", "--help", " http://a",
                                "http://a b", "http://a\n", "httpx://a", "HTTPS://example.com/a?b=$(c);d"}) {
        platform::Browser().Open(address);
    }
    EXPECT_THAT(Local().browser.opened, testing::ElementsAre("HTTPS://example.com/a?b=$(c);d"));

    for (const auto* name : {"", "..", "../x", "/x", "a/b", "a\\b"}) EXPECT_FALSE(platform::DataFile(name)) << name;
    EXPECT_EQ(platform::DataFile("a-icon.jpg"), folder.Path() / "a-icon.jpg");
}

}  // namespace
