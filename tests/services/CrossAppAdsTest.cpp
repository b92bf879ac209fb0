#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/standins/ReminderToast.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "level/sound/SoundManager.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "platform/VideoPlayer.h"
#include "services/application/TimeControllerMediator.h"
#include "services/crossapp/CrossAppAdsManager.h"
#include "services/crossapp/CrossAppAdsPopup.h"
#include "services/updates/InAppUpdatesService.h"
#include "support/AdsTest.h"
#include "support/Outside.h"
#include "support/TemporaryFolder.h"
#include "support/Usage.h"

namespace {

using platform::ServerReply;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto ListPath = "/crossAppAds/php/handler.php";
constexpr auto IconPath = "/media/bubblebounce-icon.jpg";
constexpr auto VideoPath = "/media/bubblebounce-video.mp4";
constexpr auto SampleApp = "com.tavrono.bubblebounce";
// A redirect to /loop. Served at /loop itself, it closes the circle.
const ServerReply IntoTheLoop{302, "", {{"Location", "/loop"}}};

/// A record of the list for an app whose media are the sample app's.
std::string App(const std::string& packageName, const std::string& extra = "") {
    // The extra text goes in just before the closing brace, so it has to bring its own comma, as
    // in , "areCrossAppAdsEnabled": false.
    return fmt::format(R"({{"packageName": "{}", "title": "{}", "iconURL": "https://tavrono.example{}",)"
                       R"( "videoURL": "https://tavrono.example{}", "googlePlayURL": "https://example.com/{}"{}}})",
                       packageName, packageName, IconPath, VideoPath, packageName, extra);
}

/// Bits in the order of the compressed stream, from the lowest of each byte.
class Bits {
public:
    /// A prefix code goes in from its highest bit.
    void Code(unsigned code, int length) {
        // Code(0x30, 8) puts in 0, 0, 1, 1, 0, 0, 0, 0. Deflate wants prefix codes in this order,
        // although other numbers go in from their lowest bit.
        for (int bit = length - 1; bit >= 0; --bit) Put(code >> bit & 1);
    }

    void Put(unsigned bit) {
        // A new byte begins at every eighth bit. The counter has moved on by the next line, hence
        // the minus one: the ninth bit opens the second byte and lands at its position 0.
        if (count++ % 8 == 0) bytes.push_back(0);
        bytes.back() = char(bytes.back() | bit << (count - 1) % 8);
    }

    std::string bytes;

private:
    // Bits put in so far. When the stream ends within a byte, the bits left over in it stay zero.
    std::size_t count = 0;
};

// The highest byte first, as PNG and zlib store their numbers: 258 becomes 0, 0, 1, 2.
std::string BigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The CRC-32 that both PNG and gzip use, worked out bit by bit without a table. Slow but short,
// which is enough for the small files made here.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // The bracket is all ones when the lowest bit is set and zero otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A chunk's length counts its data alone, while its checksum covers the type as well. IEND
// therefore has length 0 but still a checksum of its own.
std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(std::uint32_t(data.size())) + type + data + BigEndian(Crc(type + data));
}

/// A black PNG that is small however many pixels it has: its rows are one run of zeros, which the compression writes
/// as back-references of the greatest length, 13 bits for every 258 bytes.
std::string BlackPng(Vector2Int size) {
    // A row is one filter byte and then one byte for each grey pixel, so a picture of 64 × 64 is
    // 64 × 65 = 4160 zeros.
    const std::size_t zeros = std::size_t(size.y) * (size.x + 1);
    Bits deflated;
    deflated.Put(1);  // the last block,
    deflated.Put(1);  // with the fixed codes: type 1, from its lowest bit
    deflated.Put(0);
    deflated.Code(0x30, 8);  // a zero,
    // The zero written above gives the first back-reference something to point at. Of the 4160
    // zeros of a 64 × 64 picture 4159 are left: 16 references take 4128 of them, and the last 31
    // are written out one by one.
    std::size_t left = zeros - 1;
    for (; left >= 258; left -= 258) {
        deflated.Code(0xc5, 8);  // then 258 bytes
        deflated.Code(0, 5);     // from 1 byte back,
    }
    for (; left > 0; --left) deflated.Code(0x30, 8);
    deflated.Code(0, 7);  // and the end.
    // Adler-32 keeps two sums. Zeros leave the low one at its initial 1, and the high one grows by
    // that 1 with each byte, so it is the number of bytes modulo 65521.
    const std::uint32_t adler = std::uint32_t(zeros % 65521) << 16 | 1;

    // 8 bits for a sample and colour type 0, which is grey: this is what makes a pixel one byte in
    // the count above.
    const std::string header = BigEndian(size.x) + BigEndian(size.y) + std::string{8, 0, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
           Chunk("IDAT", "\x78\x01" + deflated.bytes + BigEndian(adler)) + Chunk("IEND", "");
}

/// This app's own record, which says how often a house ad replaces an interstitial, and then the others.
std::string List(const std::vector<std::string>& apps, int everyNth = 5) {
    // The own record always comes first. The text ends in "]}", which tests rely on when they drop
    // the last brace to add further keys.
    std::string list = fmt::format(
        R"({{"crossAppConfigs": [{{"packageName": "com.tavrono.brimomerge", "showCrossAdEachNthInterstitial": {}}})",
        everyNth);
    for (const auto& app : apps) list += ", " + app;
    return list + "]}";
}

// Adds to the ads fixture a server with a list of apps, short ways to the manager and its popup,
// and measurements of frames and files. While a test runs, the failures told in the log are
// collected in two lists, one for media and one for the list of apps.
class CrossAppAdsTest : public AdsTest {
protected:
    CrossAppAdsTest() {
        // Without exploration the choice depends on the saved counts and the order of the list
        // alone, so a test can name the app it expects.
        options.configOverrides["CrossAppAdsConfig"] = R"({"GreedyExplorationChance": 0})";
        engine::Log::OnMessage.Add(failureListener, [this](const engine::Log::Entry& entry) {
            // "Video download failed: HTTP status 500" goes into the first list, "Failed to load
            // config. Keep trying." into the second. Neither is emptied by a restart of the game,
            // so tests with several rows clear them where they count.
            if (entry.message.find(" download failed: ") != std::string::npos) failures.push_back(entry);
            if (entry.message.starts_with("Failed to ")) listFailures.push_back(entry);
        });
    }

    /// A request sent into the loop goes round in circles until the client gives up.
    void ServeTheLoop() const { Server().Serve("/loop", IntoTheLoop); }

    /// A failed download is an everyday event, told in one line, not a fault that a stack trace would point to.
    void ExpectPlainFailureLines() const {
        // Without this check the loop would pass when nothing had been collected.
        EXPECT_FALSE(failures.empty());
        for (const auto& failure : failures) {
            EXPECT_EQ(failure.severity, engine::Log::Severity::Error);
            EXPECT_EQ(failure.message.find('\n'), std::string::npos) << failure.message;
            EXPECT_EQ(failure.stackTrace, "") << failure.message;
        }
    }

    /// A player at this level who has never seen a cross-app ad, unless `counters` are given.
    void PresetPlayer(int level, const std::string& counters = "null") {
        PresetLevel(level);
        Preset(CrossAppAdsManager::DataKey, counters);
    }

    platform::MakerServer& Server() const { return Game().GetStandIns().server; }
    CrossAppAdsManager& CrossApp() const { return *CrossAppAdsManager::Instance; }
    // Can be used only while a game is running, as it goes through the manager's instance.
    CrossAppAdsPopup& Popup() const { return *CrossApp().Popup(); }
    // Null while no app is chosen; AdName turns that into "none" for the tables of the tests.
    const CrossAppAd* Ad() const { return CrossApp().CurrentCrossAppAd().get(); }
    std::string AdName() const { return Ad() ? Ad()->Config().packageName : "none"; }
    const CrossAppAdDataPersistent& CountsOf(const std::string& app) const {
        return CrossApp().DataPersistent().GetData(app);
    }

    /// Starts with this list on the server, and waits until the chosen ad is ready, if there is one.
    void StartWith(const std::string& list, int level = 4, const std::string& counters = "null") {
        PresetPlayer(level, counters);
        // The server belongs to the running game, so the list can be served only after Start.
        Start();
        Server().Serve(ListPath, {.body = list});
        // The result is dropped on purpose: in some cases no ad is expected, and the wait then
        // simply runs its 20 s. Tests that need the ad check for it themselves.
        WaitForAd(20);
    }

    bool IsAdReady() const { return CrossApp().IsReady() && Ad() && Ad()->IsReady(); }

    /// A long list is read on a thread of its own, and a server that does not answer between frames answers in real
    /// time: the wait is bounded by the wall clock.
    bool WaitForAd() {
        return WaitForOutside([&] { return IsAdReady(); });
    }

    /// For an ad that comes at a moment of the game's, with its list and media answered between frames.
    bool WaitForAd(float gameSeconds) {
        return WaitUntil([&] { return IsAdReady(); }, gameSeconds);
    }

    /// The event types that the text analytics service got, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> types;
        constexpr std::string_view key = R"("cross_app_ad_event_type":")";
        for (const auto& line : Game().GetStandIns().textAnalytics.log.Lines()) {
            // Lines of other events do not have the key and are passed over. From the rest, the
            // text up to the next quote is taken, such as Reveal.
            const auto at = line.find(key);
            if (at == std::string::npos) continue;
            const auto from = at + key.size();
            types.push_back(line.substr(from, line.find('"', from) - from));
        }
        return types;
    }

    /// From now on, every frame notes how long it took in processor time, and how many bytes the files of the
    /// sample app's icon or video held, complete or not.
    void WatchFrames(std::string_view medium) {
        watched = medium;
        longestFrame = 0;
        largestFile = 0;
        lastFrame = usage::ThreadMilliseconds();
        // Runs after each frame until a test sets afterFrame to an empty function, which tests do
        // before long stretches that are not to be measured.
        afterFrame = [this] {
            longestFrame = std::max(longestFrame, usage::ThreadMilliseconds() - lastFrame);
            largestFile = std::max(largestFile, WatchedBytes());
            // Taken again after the folder has been read, so that the cost of the measurement is
            // not charged to the next frame.
            lastFrame = usage::ThreadMilliseconds();
        };
    }

    std::uintmax_t WatchedBytes() const {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
            // A file can vanish between being listed and being measured, for instance when a
            // download is given up. The error code turns that into a skipped entry instead of an
            // exception.
            std::error_code gone;
            const auto size = entry.file_size(gone);
            // Only the beginning of the name is compared, so an unfinished file with a longer name
            // is counted too.
            if (entry.path().filename().string().starts_with("bubblebounce-" + watched) && !gone) bytes += size;
        }
        return bytes;
    }

    // The data folder outlives a quit. Without this, the next row of a test would find the media
    // on the disk and request nothing.
    void RemoveMedia() const {
        for (const auto* file : {"bubblebounce-icon.jpg", "bubblebounce-video.mp4"}) {
            platform::RemoveFile(options.dataFolder / file);
        }
    }

    /// At ten frames a second, and game time must go on all the while: below level 4, as the card of an interstitial
    /// would stop it until somebody closed it.
    void PlayAtTenFrames(float seconds) {
        // Longer frames make ten minutes of play cheap to run. The usual length is put back
        // afterwards, as other waits depend on it.
        const float usual = std::exchange(input.seconds, 0.1f);
        const double gameTime = Time::Now();
        Wait(seconds);
        input.seconds = usual;
        EXPECT_NEAR(Time::Now() - gameTime, seconds, 0.5) << "game time stood still";
    }

    /// The game goes on while the media do not come.
    void ExpectTheLevelToOpen() {
        Tap("Play");
        EXPECT_TRUE(WaitUntil([&] { return CanPress("Buy"); }));
    }

    /// Seconds by the wall clock.
    double TimedQuit() {
        const auto start = std::chrono::steady_clock::now();
        Quit();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<engine::Log::Entry> failures;
    /// Of the list: those that it could not be loaded, or not be parsed.
    std::vector<engine::Log::Entry> listFailures;
    // The key under which the constructor's log listener is registered.
    engine::Referable failureListener;
    std::string watched;
    double longestFrame = 0;
    std::uintmax_t largestFile = 0;
    double lastFrame = 0;

    // The wait lets the reveal finish, after which the app's name and its store button can be
    // used.
    void Reveal() {
        Tap("RevealApp");
        Wait(1.5f);
    }

    void CloseAd() {
        Tap("CloseCrossApp");
        Wait(0.5f);
    }
};

}  // namespace

TEST_F(CrossAppAdsTest, TheHouseAdTakesTheFirstOfEveryFiveInterstitials) {
    StartWith(List({App(SampleApp)}));
    ASSERT_EQ(AdName(), SampleApp);

    std::string completed;
    Manager().Interstitial().TryShow([&] { completed += 'a'; });
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(Ads().Card());
    // A house ad starts the same cooldown as an interstitial of the ad service, although the ad
    // service had no part in it.
    EXPECT_EQ(Manager().GetAdsData().CurrentInterstitialCooldown, Manager().Config().InterstitialCooldown);
    CloseAd();
    EXPECT_EQ(completed, "a");
    // The next house ad has to be ready before the loop, or the popup might stay shut for want of
    // an ad and not because none is due.
    ASSERT_TRUE(WaitForAd());

    for (int interstitial = 1; interstitial <= 4; ++interstitial) {
        EndCooldown();
        Manager().Interstitial().TryShow([&] { completed += 'b'; });
        EXPECT_FALSE(Popup().IsOpen()) << interstitial;
        WatchAd();
    }
    EXPECT_EQ(completed, "abbbb");

    EndCooldown();
    Manager().Interstitial().TryShow([&] { completed += 'c'; });
    EXPECT_TRUE(Popup().IsOpen());
    // Only the two house ads count here, not the four interstitials between them.
    EXPECT_EQ(CrossApp().DataPersistent().CrossAppAdsInterstitialDisplayCount, 2);
}

TEST_F(CrossAppAdsTest, ADueHouseAdShowsWithAdsOffAndDuringTheCooldownButNotWhenNotDue) {
    // A house ad is due when the number of interstitials before it is a multiple of everyNth: 3 of
    // 1 and 5 of 5 are, 4 of 5 is not. With 0 none follows once one interstitial has been shown.
    const struct {
        const char* name;
        int everyNth, shownBefore;
        bool isShown;
    } cases[] = {
        {"every time", 1, 3, true},
        {"every fifth, fifth", 5, 5, true},
        {"every fifth, fourth", 5, 4, false},
        {"never after the first", 0, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Preset("AdsData",
               fmt::format(R"({{"AreAdsEnabled": false, "InterstitialDisplayCount": {}}})", test.shownBefore));
        StartWith(List({App(SampleApp)}, test.everyNth));
        // With ads off and 30 s of cooldown left, the ad service could show nothing, so whatever
        // opens is the house ad.
        Manager().GetAdsData().CurrentInterstitialCooldown = 30;

        int completions = 0;
        Manager().Interstitial().TryShow([&] { ++completions; });
        EXPECT_EQ(Popup().IsOpen(), test.isShown);
        // When no house ad is due either, the request completes at once, so the game is not left
        // waiting.
        EXPECT_EQ(completions, test.isShown ? 0 : 1);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, NothingIsShownBeforeLevelFourOrWithoutTheOwnRecord) {
    // An ad may well be ready at level 3; the level alone keeps it back.
    StartWith(List({App(SampleApp)}), 3);
    Manager().Interstitial().TryShow();
    EXPECT_FALSE(Popup().IsOpen());
    Quit();

    // The list is written by hand because List would add the game's own record. An app is still
    // chosen, but nothing says how often to show it, so nothing is shown.
    StartWith(R"({"crossAppConfigs": [)" + App(SampleApp) + "]}");
    EXPECT_EQ(AdName(), SampleApp);
    Manager().Interstitial().TryShow();
    EXPECT_FALSE(Popup().IsOpen());
}

TEST_F(CrossAppAdsTest, TheChoiceDropsWhatCannotBePromotedAndPrefersFewRevealsAndManyVisits) {
    options.configOverrides["LocalServices"] = R"({"device": {"installedPackages": ["app.installed"]}})";
    const auto counts = [](const std::string& app, int reveals, int redirects) {
        return fmt::format(R"({{"Id": "{}", "RevealsCount": {}, "RedirectsCount": {}}})", app, reveals, redirects);
    };
    // The rows on reveals mark the limit: an app is still promoted after 5 reveals without a visit
    // to its store page, but dropped after 6. A single visit lifts that limit.
    const struct {
        const char* name;
        std::vector<std::string> apps;
        std::vector<std::string> saved;
        std::string chosen;
    } cases[] = {
        {"equal counts: the first", {App("app.a"), App("app.b"), App("app.c")}, {}, "app.a"},
        {"disabled", {App("app.a", R"(, "areCrossAppAdsEnabled": false)"), App("app.b")}, {}, "app.b"},
        {"installed", {App("app.installed"), App("app.b")}, {}, "app.b"},
        {"the game itself", {App("com.tavrono.brimomerge"), App("app.b")}, {}, "app.b"},
        {"6 reveals", {App("app.a")}, {counts("app.a", 6, 0)}, "none"},
        {"5 reveals", {App("app.a")}, {counts("app.a", 5, 0)}, "app.a"},
        {"6 reveals, 1 visit", {App("app.a")}, {counts("app.a", 6, 1)}, "app.a"},
        // 1 × 2/4 × 1/1.25 = 0.4 against 0.5 / 1.35 = 0.37
        {"a visit outweighs the place", {App("app.a"), App("app.b")}, {counts("app.a", 2, 1)}, "app.a"},
        {"reveals without a visit", {App("app.a"), App("app.b")}, {counts("app.a", 1, 0)}, "app.b"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The doubled braces are literal ones for the formatter. A row without saved counts gives
        // {"CrossAppsData": []}.
        StartWith(List(test.apps), 4, fmt::format(R"({{"CrossAppsData": [{}]}})", fmt::join(test.saved, ", ")));
        Wait(1);
        EXPECT_EQ(AdName(), test.chosen);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, WithNothingToPromoteItChoosesAgainAMinuteLater) {
    options.configOverrides["LocalServices"] = R"({"device": {"installedPackages": ["com.tavrono.bubblebounce"]}})";
    PresetPlayer(4);
    Start();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    // The list has to be in use before the app disappears from the device, or the first choice
    // would already find something to promote.
    ASSERT_TRUE(WaitUntil([&] { return CrossApp().IsReady(); }));
    Wait(1);
    EXPECT_EQ(AdName(), "none");

    Outcomes().device.installedPackages.clear();
    // Game time stands from here on, so the wait for the next choice must run by real time.
    Time::SetScale(0);
    Wait(55);
    EXPECT_EQ(AdName(), "none");
    // Nothing may be chosen in the first 55 s, and an ad must be ready within 10 s more, which
    // puts the new choice about a minute after the first.
    EXPECT_TRUE(WaitForAd(10));
}

TEST_F(CrossAppAdsTest, AnExplorationStandsAsTheChoice) {
    options.configOverrides["CrossAppAdsConfig"] = R"({"GreedyExplorationChance": 100})";
    std::set<std::string> chosen;
    // Up to eight seeds are tried, and the loop ends as soon as both apps have come up. Without
    // exploration app.a would win each time, as the counts are equal and it stands first.
    for (int run = 0; run < 8 && chosen.size() < 2; ++run) {
        options.seed = run;
        StartWith(List({App("app.a"), App("app.b")}));
        Wait(1);
        chosen.insert(AdName());
        Quit();
    }
    // The set is sorted, so the order in which the seeds found the apps does not matter. A "none"
    // among them would fail the test.
    EXPECT_THAT(chosen, ElementsAre("app.a", "app.b"));
}

TEST_F(CrossAppAdsTest, TheListIsAskedForUntilItComesAndABadOneKeepsTheDesignersList) {
    // The designers' list is the one in the game's own settings. Its app has another name than the
    // server's, so the chosen name tells which list is in use.
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App("app.designers")})).Find("crossAppConfigs")->ToJson());
    // The bad byte comes after 100,000 good ones, so a message that quoted what had been read
    // would break the limit of 300 characters below.
    const std::string notUtf8 = List({App(SampleApp, R"(, "description": ")" + std::string(100'000, 'x') + "\xff\"")});
    // The rows fall into two groups. An answer that never arrived properly is asked for again, and
    // the server's app wins in the end; an answer that arrived but cannot be read is final, and
    // the designers' app stays.
    const struct {
        const char* name;
        std::optional<ServerReply> reply;
        std::string chosen;
        /// What the one line about it says.
        std::string why;
    } cases[] = {
        {"status 500", ServerReply{500, "broken"}, SampleApp, "Keep trying. HTTP status 500"},
        {"cut off", ServerReply{.body = List({App(SampleApp)}), .fault = ServerReply::Fault::CutOff}, SampleApp,
         "Keep trying. transfer closed"},
        {"stalled", ServerReply{.fault = ServerReply::Fault::Stall}, SampleApp, "Keep trying. The request timed out"},
        {"redirect loop", ServerReply{302, "", {{"Location", ListPath}}}, SampleApp,
         "Keep trying. Maximum (8) redirects"},
        {"redirect to a file", ServerReply{302, "", {{"Location", "file:///etc/passwd"}}}, SampleApp,
         R"(Keep trying. Protocol "file" not supported)"},
        {"nobody listens", std::nullopt, SampleApp, "Keep trying. Failed to connect"},
        {"not JSON", ServerReply{.body = "<html>maintenance</html>"}, "app.designers",
         "JSON: not valid JSON: parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
         "last read: '<'"},
        {"nested too deeply", ServerReply{.body = std::string(100, '[')}, "app.designers",
         "JSON: not valid JSON: nested too deeply"},
        {"not UTF-8", ServerReply{.body = notUtf8}, "app.designers",
         "syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        {"no list in it", ServerReply{.body = R"({"crossAppConfigs": 3})"}, "app.designers",
         R"(JSON: "crossAppConfigs" must be a list)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Messages of the row before would end the wait below at once and spoil the count of one.
        listFailures.clear();
        PresetPlayer(4);
        Start();
        // Only the stall waits out its time-out; the others are given the usual one, which a busy machine never meets.
        const bool stalls = test.reply && test.reply->fault == ServerReply::Fault::Stall;
        Game().GetStandIns().settings.http = {.timeoutSeconds = stalls ? 0.5f : 10, .settlesBetweenFrames = false};
        if (test.reply) Server().Serve(ListPath, *test.reply);
        // A row without a reply stands for a server that takes no connections.
        Server().SetRefusing(!test.reply);
        ASSERT_TRUE(WaitForOutside([&] { return !listFailures.empty(); }));
        // Fixed within the wait before the second attempt.
        Server().SetRefusing(false);
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        EXPECT_TRUE(WaitForAd());
        // For an unreadable list the good one served just now must make no difference, as the game
        // does not ask again.
        EXPECT_EQ(AdName(), test.chosen);

        // One line, which says why.
        ASSERT_EQ(listFailures.size(), 1u);
        const auto& failure = listFailures.front();
        EXPECT_THAT(failure.message, HasSubstr(test.why));
        EXPECT_LT(failure.message.size(), 300u);
        EXPECT_EQ(failure.stackTrace, "");
        if (test.chosen == SampleApp) {
            // A list that will be asked for again is only worth an information line, while one
            // that cannot be read is logged as an error.
            EXPECT_EQ(failure.severity, engine::Log::Severity::Info);
        } else {
            EXPECT_THAT(failure.message, testing::StartsWith("Failed to parse CrossAppAdsConfig JSON: "));
            EXPECT_EQ(log.Take(failure.message), 1);
        }
        Quit();
    }
}

TEST_F(CrossAppAdsTest, AListThatKeepsFailingIsAskedForLessAndLessOften) {
    const std::pair<const char*, ServerReply> cases[] = {
        {"status 500", {500, "broken"}},
        {"redirect loop", IntoTheLoop},
        {"redirect to a file", {302, "", {{"Location", "file:///etc/passwd"}}}},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        listFailures.clear();
        // Level 3 is below the first interstitial, so no ad can stop the game in the ten minutes
        // that follow.
        PresetPlayer(3);
        Start();
        Server().Serve(ListPath, reply);
        ServeTheLoop();
        // The first attempt 8 s after the start, and the next ones 5, 15, 35, 75, 155 and 315 s after it.
        PlayAtTenFrames(8 + 35 - 1.5f);
        // 41.5 s after the start the attempts at 8, 13 and 23 s have been made. The fourth is due
        // at 43 s, within the next two seconds.
        EXPECT_EQ(Server().RequestCount(ListPath), 3);
        PlayAtTenFrames(2);
        EXPECT_EQ(Server().RequestCount(ListPath), 4);
        PlayAtTenFrames(600 - 8 - 35);
        // The attempts at 83, 163 and 323 s bring the number to 7. The next would come at 643 s,
        // after the end of this stretch.
        EXPECT_EQ(Server().RequestCount(ListPath), 7);
        // The later failures are silent, or a server that is down would fill the log.
        EXPECT_EQ(listFailures.size(), 1u);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, AListNearItsCapHoldsUpNoFrameAndOneThatIsRefusedLeavesTheDesignersList) {
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App("app.designers")})).Find("crossAppConfigs")->ToJson());
    // Large enough to take a while to read, but still below the limit that the 9 MiB of the last
    // row exceed.
    constexpr std::size_t Filled = 7'500'000;
    std::string manyKeys = List({App(SampleApp)});
    manyKeys.pop_back();
    // The keys are numbered so that none repeats. They stand beside the list of apps, which stays
    // short, so this answer is large but usable.
    for (int i = 0; manyKeys.size() < Filled; ++i) manyKeys += fmt::format(R"(, "key{}": {})", i, i);
    manyKeys += "}";
    // Each empty record takes 4 bytes with its comma and space, so 1,875,000 of them fill the 7.5
    // million. One good app at the front does not save the list: it is refused as a whole.
    std::vector<std::string> apps(Filled / 4, "{}");
    apps.front() = App(SampleApp);

    const struct {
        const char* name;
        std::string list;
        std::string chosen;
        // A list that is taken is requested once. A refused one is asked for again after 5, 15 and
        // 35 s, so four requests fit into the first minute.
        int refusals, mostRequests;
    } cases[] = {
        {"many keys", manyKeys, SampleApp, 0, 1},
        {"many apps", List(apps), "app.designers", 1, 4},
        {"too large", List({App(SampleApp)}) + std::string(9 << 20, ' '), "app.designers", 1, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int refusals = 0;
        const engine::Referable listener;
        // Counts the refusals for this row alone. They start with other words than the messages
        // that the fixture collects.
        engine::Log::OnMessage.Add(listener, [&](const engine::Log::Entry& entry) {
            refusals += entry.message.starts_with("Refused the list of promoted apps");
        });
        PresetPlayer(4);
        Start();
        // The answers come in real time, so that reading the list overlaps with frames, as it does
        // in play.
        Outcomes().http.settlesBetweenFrames = false;
        Server().Serve(ListPath, {.body = test.list});
        const double memoryBefore = usage::ResidentMiB();

        // Until the ad is ready, and then a minute more at ten frames a second.
        input.seconds = 0.1f;
        WatchFrames("video");
        const auto isReady = [&] { return Ad() && Ad()->IsReady(); };
        EXPECT_TRUE(WaitForOutside(isReady));
        Wait(60);
        // The measuring ends here; the checks and the second list below are not part of it.
        afterFrame = {};
        EXPECT_LT(longestFrame, usage::ReadingFrameMilliseconds);
        EXPECT_TRUE(isReady());
        EXPECT_EQ(AdName(), test.chosen);
        EXPECT_EQ(refusals, test.refusals);
        EXPECT_GE(Server().RequestCount(ListPath), 1);
        EXPECT_LE(Server().RequestCount(ListPath), test.mostRequests);
        // Reading 7.5 MB of text into records takes many times its size, so the growth is bounded
        // in megabytes and not by the length of the list.
        EXPECT_LT(usage::ResidentMiB() - memoryBefore, 250);

        // A list that can be used takes over when it comes.
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        // The name is compared as well, since an ad from the designers' list may be ready already
        // and would end the wait too early.
        EXPECT_TRUE(WaitForOutside([&] { return AdName() == SampleApp && isReady(); }));
        input.seconds = 1 / 60.0f;
        Quit();
    }
}

TEST_F(CrossAppAdsTest, TheGameQuitsAtOnceWhileItReadsALongList) {
    std::string list = List({App(SampleApp)});
    // Takes off the closing brace so that further keys can follow; it is put back after the loop.
    list.pop_back();
    for (int i = 0; list.size() < 7'500'000; ++i) list += fmt::format(R"(, "key{}": {})", i, i);
    list += "}";
    int loaded = 0;
    const engine::Referable listener;
    // This message comes when the list has arrived but before it has been read, which is the
    // moment at which the second run quits.
    engine::Log::OnMessage.Add(
        listener, [&](const engine::Log::Entry& entry) { loaded += entry.message == "Loaded config successfully."; });
    const auto startReading = [&] {
        loaded = 0;
        PresetPlayer(4);
        Start();
        Server().Serve(ListPath, {.body = list});
        return WaitUntil([&] { return loaded == 1; });
    };

    // Quitting that waited for the reading took as long as the reading, a few tenths of a second, and longer on a
    // busy machine: the bound goes with it.
    ASSERT_TRUE(startReading());
    const auto start = std::chrono::steady_clock::now();
    // The first run lets the reading finish and measures it on this very machine. If it takes 0.4
    // s, the quit below has to be done within 0.1 s.
    ASSERT_TRUE(WaitForOutside([&] { return CrossApp().DataRuntime().IsConfigDownloaded; }));
    const double reading = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Quit();

    ASSERT_TRUE(startReading());
    // The second run quits right after the list has arrived. A quit that waited for the reading
    // would take about as long as the whole reading did.
    EXPECT_LT(TimedQuit(), reading / 4);
}

TEST_F(CrossAppAdsTest, OfflineOrRefusedTheListWaitsWithoutHoldingUpTheGame) {
    options.configOverrides["LocalServices"] = R"({"device": {"isNetworkReachable": false}})";
    PresetPlayer(4);
    Start();
    // Well past the 8 s at which the list is first asked for. Offline, no attempt is made, so no
    // failure may be logged.
    Wait(20);
    EXPECT_FALSE(log.WasLogged("Failed to load config."));

    // Refusing begins before the network comes back, so the first real attempt is certain to fail.
    Server().SetRefusing(true);
    Outcomes().device.isNetworkReachable = true;
    Wait(12);
    EXPECT_FALSE(CrossApp().IsReady());
    EXPECT_TRUE(log.WasLogged("Failed to load config. Keep trying."));

    Server().SetRefusing(false);
    // The next attempt after the failure succeeds without a restart.
    EXPECT_TRUE(WaitForAd(10));
    EXPECT_TRUE(log.WasLogged("Loaded config successfully."));
}

TEST_F(CrossAppAdsTest, AListThatFailedIsAskedForAgainWhileGameTimeStandsStill) {
    // The designers promote the sample app and the server app.server, so the house ad on screen
    // can only come from the designers' list.
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App(SampleApp)})).Find("crossAppConfigs")->ToJson());
    const struct {
        const char* name;
        ServerReply failure;
        std::function<void()> stopTime;
    } cases[] = {
        // A list that is refused lets the designers' list be shown meanwhile.
        {"a house ad on screen",
         {.body = List({App("app.server")}) + std::string(9 << 20, ' ')},
         [&] {
             EXPECT_TRUE(WaitForAd());
             Manager().Interstitial().TryShow();
             EXPECT_TRUE(Popup().IsOpen());
         }},
        {"the game paused", {500, "broken"}, [&] { Game().SetPaused(true); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(4);
        Start();
        Server().Serve(ListPath, test.failure);
        // The first attempt must have been made before time is stopped, since the test is about
        // the wait for the second.
        ASSERT_TRUE(WaitUntil([&] { return Server().RequestCount(ListPath) == 1; }));
        test.stopTime();

        // The second attempt comes 5 s after the first.
        const double gameTime = Time::Now();
        // The good list is put in place only after time has stopped. Had the second attempt come
        // before that, there would be three requests and not two.
        Server().Serve(ListPath, {.body = List({App("app.server")})});
        EXPECT_TRUE(WaitUntil([&] { return CrossApp().DataRuntime().IsConfigDownloaded; }, 10));
        EXPECT_EQ(Server().RequestCount(ListPath), 2);
        // Exactly equal: the list came although game time had not moved, so the wait for it runs
        // by real time.
        EXPECT_EQ(Time::Now(), gameTime);
        Quit();
    }
}

TEST_F(CrossAppAdsTest, MediaComeOnceAndAreFoundOnTheNextStart) {
    StartWith(List({App(SampleApp)}));
    // The media are requested once each, even though the manager goes on running after they have
    // come.
    EXPECT_EQ(Server().RequestCount(IconPath), 1);
    EXPECT_EQ(Server().RequestCount(VideoPath), 1);
    EXPECT_TRUE(platform::FileExists(*platform::DataFile("bubblebounce-icon.jpg")));
    EXPECT_EQ(Ad()->VideoPath(), platform::DataFile("bubblebounce-video.mp4")->string());
    EXPECT_EQ(Ad()->IconSprite()->Size(), Vector2(512));

    // The new run begins with its own counts of requests, but the data folder stays. Zero requests
    // for the media therefore mean that both files were found there.
    Restart();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    ASSERT_TRUE(WaitForAd());
    EXPECT_EQ(Server().RequestCount(IconPath) + Server().RequestCount(VideoPath), 0);
    EXPECT_TRUE(log.WasLogged("Icon already downloaded: "));
}

TEST_F(CrossAppAdsTest, AMediumThatFailsIsFetchedAgainLessAndLessOftenOnGameTime) {
    // A failure on the way, of either medium, is treated as passing: the medium is asked for
    // again. Refusals for what a file is are tested further down.
    const struct {
        const char* name;
        const char* path;
        ServerReply reply;
        const char* error;
    } cases[] = {
        {"video status 500", VideoPath, {500, "broken"}, "Video download failed: HTTP status 500"},
        {"video cut off",
         VideoPath,
         {.body = std::string(4000, 'v'), .fault = ServerReply::Fault::CutOff},
         "Video download failed: transfer closed"},
        {"icon cut off",
         IconPath,
         {.body = std::string(4000, 'i'), .fault = ServerReply::Fault::CutOff},
         "Icon download failed: transfer closed"},
        {"video redirect loop", VideoPath, IntoTheLoop, "Video download failed: Maximum (8) redirects followed"},
        {"icon redirect to a file",
         IconPath,
         {302, "", {{"Location", "file:///etc/passwd"}}},
         R"(Icon download failed: Protocol "file" not supported)"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(3);
        Start();
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        // The failing answer replaces the good one that the server has for this path from the
        // start.
        Server().Serve(test.path, test.reply);
        ServeTheLoop();
        ASSERT_TRUE(WaitUntil([&] { return Server().RequestCount(test.path) == 1; }));
        Wait(0.5f);
        EXPECT_EQ(log.Take(test.error), 1);
        // The app stays chosen while its medium fails; only the ad is not ready.
        EXPECT_FALSE(Ad()->IsReady());
        // In the rows with a failing video this shows as well that no icon has been stored
        // meanwhile.
        EXPECT_FALSE(platform::FileExists(*platform::DataFile("bubblebounce-icon.jpg")));

        // Unlike the list, media wait by game time: 6 s in which it stands must not bring the
        // attempt that is due after 5 s.
        Time::SetScale(0);
        Wait(6);
        EXPECT_EQ(Server().RequestCount(test.path), 1) << "game time stands";
        Time::SetScale(1);
        // The next attempts 5, 15, 35, 75, 155 and 315 s after the first.
        Wait(5);
        // Half a second went by before time was stopped, so 5.5 s of game time have passed since
        // the first attempt.
        EXPECT_EQ(Server().RequestCount(test.path), 2);
        Wait(9);
        // At 14.5 s the third attempt, due at 15 s, must not have come yet; 2 s later it has.
        EXPECT_EQ(Server().RequestCount(test.path), 2);
        Wait(2);
        EXPECT_EQ(Server().RequestCount(test.path), 3);
        PlayAtTenFrames(600 - 16);
        // By 600.5 s the attempts at 35, 75, 155 and 315 s have been made as well, which makes 7.
        EXPECT_EQ(Server().RequestCount(test.path), 7);
        EXPECT_EQ(log.Take(test.error), 0) << "one line, not one for each attempt";

        Server().Restore(test.path);
        // The eighth attempt is due 635 s after the first. The first wait ends at 630.5 s, still
        // without the ad, and the second reaches past it.
        EXPECT_FALSE(WaitForAd(30));
        EXPECT_TRUE(WaitForAd(10));
        EXPECT_EQ(Server().RequestCount(test.path), 8);
        Quit();
        RemoveMedia();
    }
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AnIconLargerThanItsPlaceIsRefusedBeforeItIsDecoded) {
    options.configOverrides["LocalServices"] = R"({"http": {"settlesBetweenFrames": false}})";
    // 1024 on each side is the most that is taken, and one more row is already too many. The large
    // pictures are small as files, some 1.6 MB for 16000 × 16000, so a limit on the download alone
    // would let them through.
    const struct {
        Vector2Int size;
        bool isOnDisk;
    } cases[] = {
        {{1024, 1024}, false},   {{1024, 1025}, false},  {{16000, 16000}, false},
        {{20000, 20000}, false}, {{16000, 16000}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} × {}{}", test.size.x, test.size.y, test.isOnDisk ? ", left on the disk" : ""));
        const auto picture = BlackPng(test.size);
        PresetPlayer(3);
        if (test.isOnDisk) {
            // Written before Start, as if an earlier run had left it. The game has to measure such
            // a file too before it decodes it.
            ASSERT_TRUE(platform::WriteBytes(options.dataFolder / "bubblebounce-icon.jpg", picture));
        }
        Start();
        // Measured from after the start, so that the picture made above and the game's own loading
        // do not count.
        usage::ResetPeak();
        const double peak = usage::PeakMiB();
        WatchFrames("icon");
        Server().Serve(IconPath, {.body = picture});
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});

        if (test.size.x <= CrossAppAd::LargestIcon && test.size.y <= CrossAppAd::LargestIcon) {
            ASSERT_TRUE(WaitForAd());
            EXPECT_EQ(Ad()->IconSprite()->Size(), Vector2(test.size));
        } else {
            const auto refusal = fmt::format(
                "Icon download failed: the picture is {} × {} pixels, more than the 1024 × 1024 that it is shown at",
                test.size.x, test.size.y);
            const auto givenUp = refusal + "; not asked for again while the list of apps stays the same";
            // Only the last message is compared: with a file on the disk a shorter refusal comes
            // first, and the one with the addition follows when the server's picture has been
            // refused too.
            ASSERT_TRUE(WaitForOutside([&] { return !failures.empty() && failures.back().message == givenUp; }));
            // The refused picture must not stay on the disk, where the next start would find it.
            EXPECT_EQ(WatchedBytes(), 0u);
            EXPECT_EQ(Server().RequestCount(IconPath), 1);
            ExpectTheLevelToOpen();

            // Not even once the server has mended it: the list stays the same.
            Server().Restore(IconPath);
            afterFrame = {};
            // Ten minutes would be time for seven attempts, if this were treated like a failure on
            // the way.
            PlayAtTenFrames(600);
            EXPECT_EQ(Server().RequestCount(IconPath), 1);
            EXPECT_FALSE(Ad()->IsReady());
            // The file left by an earlier run is told of as well.
            EXPECT_EQ(log.Take(refusal), test.isOnDisk ? 2 : 1);
        }
        // Even at one byte a pixel, 16000 × 16000 would take 244 MiB, so staying below 100 shows
        // that the picture was never unpacked.
        EXPECT_LT(usage::PeakMiB() - peak, 100);
        EXPECT_LT(longestFrame, usage::FrameBudgetMilliseconds);
        EXPECT_LT(TimedQuit(), usage::QuitSeconds);
        RemoveMedia();
    }
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AMediumOverItsCapIsCutOffAndLeavesNothingBehind) {
    // A small limit of 1 MiB keeps the test quick. The second row exceeds it by a single byte.
    constexpr int Cap = 1 << 20;
    options.configOverrides["LocalServices"] =
        fmt::format(R"({{"http": {{"maxDownloadBytes": {}, "settlesBetweenFrames": false}}}})", Cap);
    // An endless answer does not announce its length, so it can be stopped only once it has passed
    // the limit. The other one can be recognized by its length.
    const struct {
        const char* name;
        const char* path;
        ServerReply reply;
        const char* medium;
        const char* error;
    } cases[] = {
        {"a video without end", VideoPath, {.fault = ServerReply::Fault::Endless}, "video", "Video download failed: "},
        {"a video that says it is too long",
         VideoPath,
         {.body = std::string(Cap + 1, 'v')},
         "video",
         "Video download failed: "},
        {"an icon without end", IconPath, {.fault = ServerReply::Fault::Endless}, "icon", "Icon download failed: "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(3);
        Start();
        usage::ResetPeak();
        const double peak = usage::PeakMiB();
        WatchFrames(test.medium);
        Server().Serve(test.path, test.reply);
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});

        const auto error = std::string(test.error) + "The answer is larger than 1 MiB, the most that is taken";
        // Taking the line removes it from the log, so this waits for one new message and leaves
        // none behind for the next check.
        ASSERT_TRUE(WaitForOutside([&] { return log.Take(error) == 1; }));
        EXPECT_EQ(WatchedBytes(), 0u);
        EXPECT_EQ(Server().RequestCount(test.path), 1);
        ExpectTheLevelToOpen();
        // Looked at after each frame, complete file or not: at no frame may more than the limit
        // have been on the disk.
        EXPECT_LE(largestFile, std::uintmax_t(Cap));
        EXPECT_LT(longestFrame, usage::FrameBudgetMilliseconds);
        EXPECT_LT(usage::PeakMiB() - peak, 100);

        // An answer too large for what it is would be as large again.
        afterFrame = {};
        PlayAtTenFrames(600);
        EXPECT_EQ(Server().RequestCount(test.path), 1);
        EXPECT_LT(TimedQuit(), usage::QuitSeconds);

        // Mid-way through the first attempt, unless it was refused at once.
        Start();
        Server().Serve(test.path, test.reply);
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        ASSERT_TRUE(WaitForOutside([&] { return Server().RequestCount(test.path) == 1; }));
        // The quit comes while the answer may still be running in. It must neither wait for an
        // endless download nor leave a part of it behind.
        EXPECT_LT(TimedQuit(), usage::QuitSeconds);
        EXPECT_EQ(WatchedBytes(), 0u);
        // Not checked, because the refusal may or may not have been logged before the quit. It is
        // only cleared away for the next row.
        log.Take(error);
        RemoveMedia();
    }
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AMediumRefusedForWhatItIsIsFetchedAgainOnlyForANewList) {
    // The designers' list is in use until the server's comes.
    options.configOverrides["CrossAppAdsConfig"] =
        fmt::format(R"({{"crossAppConfigs": {}, "GreedyExplorationChance": 0}})",
                    engine::Value::Parse(List({App(SampleApp)})).Find("crossAppConfigs")->ToJson());
    options.configOverrides["LocalServices"] = R"({"http": {"maxDownloadBytes": 1048576}})";
    // The cut picture keeps its first 33 bytes, the signature and the header, so its size can be
    // read and is allowed. Only decoding it shows that the data are missing.
    const struct {
        const char* name;
        const char* path;
        ServerReply reply;
        const char* error;
    } cases[] = {
        {"an icon that is not a picture",
         IconPath,
         {.body = "<html>"},
         "Icon download failed: the file is not a PNG or JPEG picture; not asked for again"},
        {"an icon that does not decode",
         IconPath,
         {.body = BlackPng({64, 64}).substr(0, 60)},
         "Icon download failed: the picture cannot be decoded; not asked for again"},
        {"a video that is too long",
         VideoPath,
         {.body = std::string((1 << 20) + 1, 'v')},
         "Video download failed: The answer is larger than 1 MiB, the most that is taken; not asked for again"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(3);
        Start();
        // The blanks make the list too large, so it is refused and the designers' list stays in
        // use, while the game keeps asking for another.
        Server().Serve(ListPath, {.body = List({App(SampleApp)}) + std::string(9 << 20, ' ')});
        Server().Serve(test.path, test.reply);
        ASSERT_TRUE(WaitUntil([&] { return log.Take(test.error) == 1; }));
        // Long enough for two more attempts, at 5 and 15 s, if the refusal were taken for a
        // passing failure.
        Wait(25);
        EXPECT_EQ(Server().RequestCount(test.path), 1);
        EXPECT_FALSE(Ad()->IsReady());

        // The new list names the same app with the same addresses. That it is another list is
        // enough for the medium to get a second chance.
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        Server().Restore(test.path);
        EXPECT_TRUE(WaitForAd(30));
        // One request for the first list and one for the new one.
        EXPECT_EQ(Server().RequestCount(test.path), 2);
        Quit();
        RemoveMedia();
    }
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AVideoThatDoesNotPlayLeavesThePopupWorking) {
    StartWith(List({App(SampleApp)}));
    // Damaged on the device after it was taken.
    ASSERT_TRUE(platform::WriteBytes(Ad()->VideoPath(), "not a video"));

    // The video was whole when it was checked, so the ad still counts as ready and the popup finds
    // out only when it tries to play.
    Manager().Interstitial().TryShow();
    Reveal();
    EXPECT_TRUE(Sees(SampleApp));
    EXPECT_FALSE(Popup().videoPlayer->IsPlaying());
    EXPECT_TRUE(log.WasLogged("cannot be played"));
    CloseAd();
    EXPECT_FALSE(Popup().IsOpen());

    // The next choice finds the file damaged, and brings it again.
    EXPECT_TRUE(WaitForAd());
    EXPECT_EQ(log.Take("Video download failed: the file is not a video that plays: "), 1);
}

TEST_F(CrossAppAdsTest, ARevealShowsTheAppAndPlaysItsVideoWhileTheGameStandsSilent) {
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    // Lets the popup finish opening. The app is still a mystery then, and its store button cannot
    // be pressed.
    Wait(0.3f);
    EXPECT_TRUE(Sees("MYSTERY GAME"));
    EXPECT_FALSE(CanPress("GetApp"));
    EXPECT_TRUE(TimeControllerMediator::IsPaused());

    Reveal();
    EXPECT_TRUE(Sees(SampleApp));
    EXPECT_FALSE(Sees("MYSTERY GAME"));
    EXPECT_FALSE(CanPress("RevealApp"));
    EXPECT_TRUE(Popup().videoPlayer->IsPlaying());
    // The video brings its own sound while the game's sound is off, so the two are not heard
    // together.
    EXPECT_EQ(Popup().videoPlayer->GetAudioOutput(), platform::VideoPlayer::AudioOutput::Direct);
    EXPECT_FALSE(SoundManager::Instance->IsSoundEnabled());
    EXPECT_EQ(Game().GetStandIns().haptics.played.back(), platform::HapticPreset::Success);

    CloseAd();
    EXPECT_FALSE(TimeControllerMediator::IsPaused());
    EXPECT_TRUE(SoundManager::Instance->IsSoundEnabled());
    EXPECT_FALSE(Popup().videoPlayer->IsPlaying());
    EXPECT_EQ(CountsOf(SampleApp).RevealsCount, 1);
    // Closing after a reveal counts as a skip too, since the player did not go to the store.
    EXPECT_EQ(CountsOf(SampleApp).SkipsCount, 1);

    // The next opening starts hidden again.
    ASSERT_TRUE(WaitForAd());
    // Shows the ad without an interstitial, so neither the cooldown nor the count of interstitials
    // gets in the way.
    CrossApp().ShowCurrentAdNow();
    Wait(0.3f);
    EXPECT_TRUE(Sees("MYSTERY GAME"));
    EXPECT_TRUE(CanPress("RevealApp"));
}

TEST_F(CrossAppAdsTest, BackOnlineTheNoticeGoesEvenWhenAHouseAdBeneathItHasStoppedTime) {
    StartWith(List({App(SampleApp)}));
    Outcomes().device.isNetworkReachable = false;
    ASSERT_TRUE(WaitUntil([&] { return Sees("NO CONNECTION"); }, 6));
    // The house ad opens while the notice is up, and stops game time under it.
    Manager().Interstitial().TryShow();
    ASSERT_TRUE(TimeControllerMediator::IsPaused());
    // The notice lies over the popup and keeps its button from being pressed.
    EXPECT_FALSE(CanPress("CloseCrossApp"));

    Outcomes().device.isNetworkReachable = true;
    // Game time stands because of the house ad, so the check that removes the notice has to run
    // without it. Otherwise the player could neither play nor close the ad.
    EXPECT_TRUE(WaitUntil([&] { return !Sees("NO CONNECTION") && CanPress("CloseCrossApp"); }, 3)) << DescribeScreen();
    CloseAd();
    EXPECT_FALSE(TimeControllerMediator::IsPaused());
}

TEST_F(CrossAppAdsTest, TheInterstitialCooldownStandsStillWhileAHouseAdHasStoppedTime) {
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    ASSERT_TRUE(TimeControllerMediator::IsPaused());
    const float cooldown = Manager().GetAdsData().CurrentInterstitialCooldown;
    EXPECT_FLOAT_EQ(cooldown, 60);
    Wait(5);
    // Five seconds of waiting take nothing off the cooldown, so a player who looks at a house ad
    // for long does not shorten the pause after it.
    EXPECT_FLOAT_EQ(Manager().GetAdsData().CurrentInterstitialCooldown, cooldown);

    CloseAd();
    ASSERT_FALSE(TimeControllerMediator::IsPaused());
    Wait(2);
    // Closing the ad sets the cooldown going again: of the 2 s waited, at least 1.5 must have been
    // taken off.
    EXPECT_LT(Manager().GetAdsData().CurrentInterstitialCooldown, cooldown - 1.5f);
}

TEST_F(CrossAppAdsTest, WithTheGameMutedTheVideoIsMutedAndStoppedTimeStaysStopped) {
    Preset("isSoundEnabled", "false");
    StartWith(List({App(SampleApp)}));
    // Time is stopped before the ad opens. The popup has to put back what it found, not simply the
    // normal speed, and the same holds for the sound that was off.
    Time::SetScale(0);
    Manager().Interstitial().TryShow();
    Reveal();
    EXPECT_TRUE(Popup().videoPlayer->IsPlaying());
    EXPECT_EQ(Popup().videoPlayer->GetAudioOutput(), platform::VideoPlayer::AudioOutput::None);

    CloseAd();
    EXPECT_TRUE(TimeControllerMediator::IsPaused());
    EXPECT_FALSE(SoundManager::Instance->IsSoundEnabled());
}

TEST_F(CrossAppAdsTest, EveryStepIsCountedAndReportedOnceAndSavedWhenTheGameLosesFocus) {
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    CloseAd();
    ASSERT_TRUE(WaitForAd());

    CrossApp().ShowCurrentAdNow();
    Wait(0.3f);
    // The place is kept, because after the first tap the button may no longer be found. The second
    // tap still lands on the same spot and must not count.
    const auto reveal = FindButton("RevealApp").value();
    TapAt(reveal);
    TapAt(reveal);
    Wait(1.5f);
    // A tap while offline must neither open the store page nor be counted, so only the second one
    // shows up in the results.
    Outcomes().device.isNetworkReachable = false;
    Tap("GetApp");
    Outcomes().device.isNetworkReachable = true;
    Tap("GetApp");
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_THAT(Game().GetStandIns().browser.opened, ElementsAre("https://example.com/com.tavrono.bubblebounce"));
    const auto close = FindButton("CloseCrossApp").value();
    TapAt(close);
    TapAt(close);
    Wait(0.5f);

    // The first opening gives the first two events, a popup closed before the reveal. The second
    // gives the other four. The doubled taps and the offline one have left no trace.
    EXPECT_THAT(Events(), ElementsAre("ShowHidden", "SkipHidden", "ShowHidden", "Reveal", "Click", "SkipRevealed"));
    EXPECT_THAT(Game().GetStandIns().textAnalytics.log.Lines().back(),
                AllOf(HasSubstr(R"("cross_app_ad_app_name":"com.tavrono.bubblebounce")"),
                      HasSubstr(R"("cross_app_ad_redirects":"1","cross_app_ad_skips":"2")")));

    const auto savedCount = [] {
        return platform::Saves()
            .Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey)
            .CrossAppAdsInterstitialDisplayCount;
    };
    // Two displays are counted in memory, but nothing has been written yet: saving happens at the
    // loss of focus below.
    EXPECT_EQ(savedCount(), 0);
    Game().SetFocused(false);
    const auto saved = platform::Saves().Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey);
    EXPECT_EQ(saved.CrossAppAdsInterstitialDisplayCount, 2);
    ASSERT_EQ(saved.CrossAppsData.size(), 1u);
    EXPECT_EQ(saved.CrossAppsData[0].RevealsCount, 1);
    EXPECT_EQ(saved.CrossAppsData[0].SkipsCount, 2);
    EXPECT_EQ(saved.CrossAppsData[0].RedirectsCount, 1);
}

TEST_F(CrossAppAdsTest, WithoutACurrentAdTheButtonsAndTheDebugShowDoNothing) {
    StartWith(List({App(SampleApp)}));
    // The ad is taken away after it was ready, as the popup can be opened without one through the
    // debug call.
    CrossApp().ClearCurrentAd();
    CrossApp().ShowCurrentAdNow();
    Step(2);
    EXPECT_FALSE(Popup().IsOpen());

    // This opens the popup regardless of the missing ad. Its buttons must then do nothing but
    // close it, with no event and no count.
    CrossApp().ShowPopupWithCurrentAd();
    Tap("RevealApp");
    Wait(1.5f);
    EXPECT_FALSE(Popup().IsRevealed());
    CloseAd();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(CrossApp().DataPersistent().CrossAppAdsInterstitialDisplayCount, 0);
}

TEST_F(CrossAppAdsTest, TheCountersAreSavedBeforeAnUpdateInstalls) {
    options.configOverrides["LocalServices"] = R"({"appStore": {"isUpdateAvailable": true, "downloadSeconds": 30}})";
    StartWith(List({App(SampleApp)}));
    Manager().Interstitial().TryShow();
    CloseAd();
    // The store's download takes 30 s in the settings above, so 40 s are enough for it to finish.
    ASSERT_TRUE(WaitUntil(
        [] { return Monetization::Scripts::InAppUpdates::InAppUpdatesService::Instance->IsUpdateReady(); }, 40));

    // Without a quit, as when the store ends the process.
    Start();
    // Had the counters not been written when the update became ready, the record read here would
    // still be the preset one.
    const auto saved = platform::Saves().Get<CrossAppAdsDataPersistent>(CrossAppAdsManager::DataKey);
    EXPECT_EQ(saved.CrossAppAdsInterstitialDisplayCount, 1);
}

TEST_F(CrossAppAdsTest, TextsFromOutsideStayInTheirBoxesAndAreSetOnlyOnce) {
    std::string huge;
    while (huge.size() < 300'000) huge += "Pop every bubble on the board, 泡泡 😀, and win the prize! ";
    const struct {
        const char* name;
        std::string title;
        std::string text;
    } cases[] = {
        {"long title", "Bubble Bounce Mega Adventure: Pop, Match and Blast Your Way to the Top", "A short one."},
        {"300 KB", huge, huge},
        {"emoji", "Bubble 😀🎈🎉❤️", "Pop 👍 them all 🚀✨ and share 🙂 with friends 🎁"},
        {"CJK", "泡泡弹跳大冒险：消除所有泡泡", "快来玩吧！每一关都有新的惊喜和奖励等着你来拿，和朋友一起挑战最高分。"},
        {"mixed", "Bubble 泡泡 Пузыри Φούσκες 😀 バブル", "Ünïcödé — 中文 한국어 ελληνικά 🎈\n" + huge.substr(0, 3000)},
    };

    // How long the longest of these frames takes, in milliseconds of processor time, with all that the interface
    // draws but without the graphics processor's part.
    const auto longestFrame = [&](int frames) {
        double longest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = usage::ThreadMilliseconds();
            Step();
            engine::CanvasDrawLists lists;
            engine::CanvasSystem::Current().Collect(engine::Camera::Main(), lists);
            longest = std::max(longest, usage::ThreadMilliseconds() - start);
        }
        return longest;
    };
    // Shown and still, a text is not set again: each time would read and lay it out whole.
    const auto expectSetOnlyOnce = [&](const std::vector<const engine::Label*>& labels) {
        std::vector<int> before;
        for (const auto* label : labels) before.push_back(label->TimesSet());
        EXPECT_LT(longestFrame(30), usage::FrameBudgetMilliseconds);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->TimesSet(), before[i]) << labels[i]->Object().Path() << ": the text is set again";
        }
    };
    // The text may stick out of its box by half a unit for rounding. Shrinking is allowed as well,
    // but not below a font size of 24, where it would be hard to read.
    const auto expectInBox = [](const engine::Label& label) {
        const engine::Rectangle box = label.Rect().LocalRect();
        const engine::Rectangle text = label.TextBounds();
        constexpr float tolerance = 0.5f;
        EXPECT_TRUE(box.Contains(text.min + tolerance) && box.Contains(text.max - tolerance))
            << label.Object().Path() << ": " << text.Size().x << " x " << text.Size().y << " in " << box.Size().x
            << " x " << box.Size().y;
        EXPECT_GE(label.FittedFontSize(), 24) << label.Object().Path();
    };

    PresetPlayer(4);
    for (const auto& [name, title, text] : cases) {
        SCOPED_TRACE(name);
        // The first row starts the game and the others restart it, so that each list is asked for
        // anew.
        IsRunning() ? Restart() : Start();
        auto app = engine::Value::Parse(App(SampleApp));
        // Set through the JSON value so that quotes and line breaks are escaped. App pastes its
        // texts in as they are.
        app.Set("title", engine::Value{title});
        app.Set("description", engine::Value{text});
        Server().Serve(ListPath, {.body = List({app.ToJson()})});
        ASSERT_TRUE(WaitForAd());

        CrossApp().ShowCurrentAdNow();
        Wait(0.3f);
        Tap("RevealApp");
        // The 90 frames, 1.5 s at the usual rate, cover the reveal, in which the long texts appear
        // for the first time.
        EXPECT_LT(longestFrame(90), usage::FrameBudgetMilliseconds);
        ASSERT_TRUE(Sees(title.substr(0, 20)));
        expectSetOnlyOnce({&*Popup().title, &*Popup().description});
        expectInBox(*Popup().title);
        expectInBox(*Popup().description);
        CloseAd();

        // The same texts arrive as a notification while the game runs, so the toast has to cope
        // with them too.
        Game().GetStandIns().notifications.OnDelivered.Raise({1, title, text});
        EXPECT_LT(longestFrame(30), usage::FrameBudgetMilliseconds);
        const auto toastLabels = Get<content::ReminderToast>().Object().FindAllInChildren<engine::Label>();
        expectSetOnlyOnce({toastLabels.begin(), toastLabels.end()});
        for (const auto* label : toastLabels) expectInBox(*label);
    }
}

namespace {

/// The built programs, started from outside and pointed through their settings at a server on loopback that answers
/// badly.
class CrossAppAdsProgramTest : public testing::Test {
protected:
    // A started program and the file that takes both its output and its errors.
    struct Run {
        pid_t pid = -1;
        std::filesystem::path output;
    };

    /// The three ways in which a medium can fail forever, each under a path of its own.
    static constexpr std::array Hostilities{"endless-video", "huge-icon", "redirect-loop"};

    CrossAppAdsProgramTest() {
        // The address under which the local server answers in place of the maker's. Its last
        // character is dropped, as the paths added to it begin with a slash.
        origin = server.Route("https://tavrono.example", {});
        origin.pop_back();
    }

    /// The promotion list at `/<name>/list`, of one app whose video and icon are `/<name>/video.mp4` and
    /// `/<name>/icon.jpg`, one of which fails as the name says.
    std::filesystem::path ServeHostile(const std::string& name, const std::string& hostility) {
        // A path for each name lets several programs use one server at the same time without
        // mixing up their counts of requests.
        const auto base = "/" + name;
        server.Serve(base + "/list",
                     {.body = List({fmt::format(R"({{"packageName": "com.example.{}", "iconURL": "{}{}/icon.jpg", )"
                                                R"("videoURL": "{}{}/video.mp4"}})",
                                                name, origin, base, origin, base)})});
        // Both media are good at first, and the next lines replace one of them, so that a failure
        // has a single cause.
        ServerReply video{.body = engine::ReadFile(engine::AssetPath("server/bubblebounce-video.mp4"))};
        ServerReply icon{.body = engine::ReadFile(engine::AssetPath("server/bubblebounce-icon.jpg"))};
        if (hostility == "endless-video") video = {.fault = ServerReply::Fault::Endless};
        if (hostility == "huge-icon") icon = {.body = BlackPng({16000, 16000})};
        if (hostility == "redirect-loop") {
            video = {302, "", {{"Location", base + "/loop"}}};
            // The loop leads to itself, while the video only leads into it. Requests for the video
            // are thus counted apart from the steps of the redirects.
            server.Serve(base + "/loop", {302, "", {{"Location", base + "/loop"}}});
        }
        server.Serve(base + "/video.mp4", video);
        server.Serve(base + "/icon.jpg", icon);

        // The game's own settings, but for where the list is.
        const auto config = folder.Path() / name / "config";
        std::filesystem::create_directories(config);
        std::filesystem::copy(engine::ShippedFolder() / "config", config, std::filesystem::copy_options::recursive);
        auto settings = engine::Value::Parse(engine::ReadFile(config / "CrossAppAdsConfig.json"));
        // Everything else stays as shipped, so the programs run with the real waits and limits.
        settings.Set("ConfigURL", engine::Value{origin + base + "/list"});
        EXPECT_TRUE(platform::WriteBytes(config / "CrossAppAdsConfig.json", settings.ToJson()));
        return config;
    }

    /// The path of the medium that fails.
    static std::string FailingPath(const std::string& name, const std::string& hostility) {
        return "/" + name + (hostility == "huge-icon" ? "/icon.jpg" : "/video.mp4");
    }

    /// A program of the build, with its output in a file.
    Run Launch(const std::string& name, const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {}) {
        // Looked for beside the test program itself, so the working directory does not matter.
        const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
        EXPECT_TRUE(std::filesystem::exists(path)) << "build " << program << " first";
        const auto output = folder.Path() / (name + ".log");

        // Made before the fork: the child may only call what is safe among the server's threads.
        std::vector<std::string> texts{path.string()};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers are taken only once the vector is complete, since growing it would move the
        // strings. It must not change until the child has started.
        for (auto& text : texts) argv.push_back(text.data());
        argv.push_back(nullptr);
        // The given variables stand before the inherited ones, so a lookup that takes the first
        // match finds them.
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (auto& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        const pid_t pid = outside::Fork();
        if (pid == 0) {
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            execve(argv[0], argv.data(), envp.data());
            // Reached only when the program could not be started. _exit leaves out the parent's
            // exit handlers and buffered output, of which the child has copies.
            _exit(127);
        }
        return {pid, output};
    }

    /// The exit status, or none when it took longer than `seconds` and was killed.
    static std::optional<int> WaitFor(const Run& run, double seconds = usage::OutsideSeconds) {
        int status = 0;
        // Asks without blocking, so that the time limit can take effect.
        if (outside::WaitUntil([&] { return waitpid(run.pid, &status, WNOHANG) == run.pid; }, seconds)) {
            // A death by signal is told as a shell does it: SIGTERM, number 15, gives 143 and so
            // cannot be taken for a clean end.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        kill(run.pid, SIGKILL);
        // Collects the killed child, which would otherwise stay behind as a zombie.
        waitpid(run.pid, nullptr, 0);
        return std::nullopt;
    }

    TemporaryFolder folder;
    platform::MakerServer server;
    std::string origin;
};

}  // namespace

TEST_F(CrossAppAdsProgramTest, AHostileServerGetsAFewRequestsInTenMinutesOfPlay) {
    // The bot's game has a given clock, which goes through ten minutes in a few seconds.
    std::vector<Run> runs;
    // All three programs are started before the first is waited for, so they run side by side.
    for (const std::string hostility : Hostilities) {
        const auto name = "playtest-" + hostility;
        const auto config = ServeHostile(name, hostility);
        runs.push_back(Launch(name, "playtest",
                              {"--config-dir", config.string(), "--data-dir", (folder.Path() / name / "data").string(),
                               "--idle", "10", "--expect-errors", " download failed: "}));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string hostility = Hostilities[i];
        SCOPED_TRACE(hostility);
        const auto name = "playtest-" + hostility;
        // The programs are told which errors to expect, so the exit status must be 0 even though
        // the medium fails.
        EXPECT_EQ(WaitFor(runs[i]), 0);
        const auto output = engine::ReadFile(runs[i].output);
        // Shows that the ten minutes were really played; a program that ended early would also
        // have made few requests.
        EXPECT_THAT(output, HasSubstr("idle: 600 s of game time")) << output;
        // The line of the refusal, or that of the first failure.
        EXPECT_THAT(output, HasSubstr("expected errors: 1")) << output;

        const int requests = server.RequestCount(FailingPath(name, hostility));
        fmt::print("{}: {} requests for the medium, {} for its redirects\n", hostility, requests,
                   server.RequestCount("/" + name + "/loop"));
        EXPECT_GE(requests, 1);
        // A medium refused for what it is is asked for once; one that fails on the way 0, 5, 15, 35, 75, 155 and 315
        // s after the first attempt.
        EXPECT_LE(requests, hostility == "redirect-loop" ? 7 : 1);
    }
}

TEST_F(CrossAppAdsProgramTest, TheGameEndsWithinASecondOfSigtermWhileAHostileServerAnswers) {
    // In the window of the graphics driver that needs no display, whose own leaks are no concern of the game's.
    const std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"};
    std::vector<Run> runs;
    for (const std::string hostility : Hostilities) {
        const auto name = "window-" + hostility;
        const auto config = ServeHostile(name, hostility);
        runs.push_back(Launch(name, "brimo-merge",
                              {"--config-dir", config.string(), "--data-dir", (folder.Path() / name / "data").string(),
                               "--size", "360x640"},
                              environment));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string hostility = Hostilities[i];
        SCOPED_TRACE(hostility);
        const auto path = FailingPath("window-" + hostility, hostility);
        // The game asks for the list after 8 s of play.
        EXPECT_TRUE(outside::WaitUntil([&] { return server.RequestCount(path) > 0; }));

        kill(runs[i].pid, SIGTERM);
        const auto start = std::chrono::steady_clock::now();
        // Status 0 means that the program took the signal and ended by itself. Killed by it, it
        // would give 143.
        EXPECT_EQ(WaitFor(runs[i]), 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fmt::print("{}: ended {:.3f} s after SIGTERM\n", hostility, seconds);
        // The time includes the whole way out of the program, seen from outside, and not just the
        // end of the game.
        EXPECT_LT(seconds, usage::QuitSeconds);
        const auto output = engine::ReadFile(runs[i].output);
        EXPECT_THAT(output, testing::Not(testing::AnyOf(HasSubstr("exception"), HasSubstr("Sanitizer")))) << output;
    }
}

TEST(CrossAppAdConfigTest, MediaFilesAreNamedAfterTheLastPartOfThePackageName) {
    // Lower case must reach beyond ASCII, down to the Greek sigma that changes its form at the end
    // of a word. A last part that is empty or contains a slash or backslash gives no name at all,
    // as the name becomes part of a path.
    const std::pair<const char*, const char*> cases[] = {
        {"com.example.MyGame", "mygame"},
        {"MyGame", "mygame"},
        {"com.example.ÄÖÜGame", "äöügame"},
        {"com.example.ΟΔΥΣΣΕΥΣ", "οδυσσευς"},
        {"com.example.İstanbul", "i̇stanbul"},
        {"com.example.ＡＢＣ", "ａｂｃ"},
        {"com.example.", ""},
        {"", ""},
        {"com.evil/x", ""},
        {"com.a\\b", ""},
    };
    for (const auto& [packageName, name] : cases) {
        const CrossAppAdConfig config{.packageName = packageName};
        // Without a name the file name is empty too, not a bare "-icon.jpg" that several apps
        // would share.
        EXPECT_EQ(config.IconFileName(), *name ? std::string(name) + "-icon.jpg" : "") << packageName;
        EXPECT_EQ(config.VideoFileName(), *name ? std::string(name) + "-video.mp4" : "") << packageName;
    }
}

namespace {

// The lowest byte first, as gzip stores the numbers at its end: 258 becomes 2, 1, 0, 0.
std::string LittleEndian(std::uint32_t number) {
    return {char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
}

/// The gzip form of the bytes, in stored blocks.
std::string Gzip(std::string_view bytes) {
    // The length of a stored block has 16 bits, so 65535 is the most it can hold. 100,000 bytes
    // make two blocks, of 65535 and 34465.
    constexpr std::size_t Block = 65535;
    // The length is given because the header contains zero bytes, at which a plain C string would
    // end.
    std::string zipped("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    for (std::size_t at = 0; at < bytes.size(); at += Block) {
        const auto block = bytes.substr(at, Block);
        const auto size = std::uint16_t(block.size());
        const auto complement = std::uint16_t(~size);
        // The byte is 1 for the last block and 0 for the others. The bits for the type stay 0,
        // which means stored without compression.
        zipped += char(at + Block >= bytes.size());
        zipped += {char(size), char(size >> 8), char(complement), char(complement >> 8)};
        zipped += block;
    }
    // The checksum and the length at the end are those of the unpacked bytes.
    return zipped + LittleEndian(Crc(bytes)) + LittleEndian(std::uint32_t(bytes.size()));
}

}  // namespace

TEST_F(CrossAppAdsTest, AVideoThatDoesNotPlayIsRemovedAndRefusedUntilTheNextStart) {
    const auto clip = engine::ReadFile(engine::AssetPath("server/bubblebounce-video.mp4"));
    const auto file = options.dataFolder / "bubblebounce-video.mp4";
    const std::string errorPage = "<html><body><h1>502 Bad Gateway</h1></body></html>";
    // All of these arrive complete and with a good status, so only looking into the file can tell
    // that it does not play.
    const struct {
        const char* name;
        ServerReply reply;
    } cases[] = {
        {"gzip", {.body = Gzip(clip), .headers = {{"Content-Type", "video/mp4"}}}},
        {"gzip that says so", {.body = Gzip(clip), .headers = {{"Content-Encoding", "gzip"}}}},
        {"an error page with status 200", {.body = errorPage, .headers = {{"Content-Type", "text/html"}}}},
        {"cut inside its index", {.body = clip.substr(0, 3000)}},
    };
    std::vector<std::string> said;
    engine::Referable listener;
    // Listens for successes as well as failures, which the fixture's own list of failures does not
    // hold.
    engine::Log::OnMessage.Add(listener, [&](const engine::Log::Entry& entry) {
        if (entry.message.starts_with("Video ")) said.push_back(entry.message);
    });
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        said.clear();
        PresetPlayer(4);
        Start();
        Server().Serve(VideoPath, test.reply);
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        ASSERT_TRUE(WaitUntil([&] { return !said.empty(); }));
        ASSERT_EQ(said.size(), 1u);
        EXPECT_THAT(said[0], AllOf(testing::StartsWith("Video download failed: the file is not a video that plays: "),
                                   testing::EndsWith("; not asked for again while the list of apps stays the same")));
        EXPECT_EQ(log.Take(said[0]), 1);
        // Removed at once, so that the next start does not find it and take it for the video.
        EXPECT_FALSE(platform::FileExists(file));

        Server().Restore(VideoPath);
        // The server has the good clip again, but within this run the refusal stands, as the list
        // has not changed.
        Wait(60);
        EXPECT_EQ(Server().RequestCount(VideoPath), 1);
        EXPECT_FALSE(Ad()->IsReady());
        EXPECT_FALSE(CrossApp().TryShowCurrentAd());

        // The server has mended its clip by the next start.
        Restart();
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        ASSERT_TRUE(WaitForAd());
        // The new run counts its own requests: the refusal was not remembered, and one download
        // was enough.
        EXPECT_EQ(Server().RequestCount(VideoPath), 1);
        EXPECT_EQ(said.back(), "Video downloaded successfully to: " + file.string());
        Manager().Interstitial().TryShow();
        Reveal();
        EXPECT_TRUE(Popup().videoPlayer->IsPlaying());
        CloseAd();
        Quit();
        RemoveMedia();
    }

    // Left by an earlier run: removed, said once, and asked for at once.
    said.clear();
    PresetPlayer(4);
    // Here the bad file is on the disk before the game starts, and nothing has been downloaded
    // yet.
    ASSERT_TRUE(platform::WriteBytes(file, errorPage));
    Start();
    Server().Serve(ListPath, {.body = List({App(SampleApp)})});
    ASSERT_TRUE(WaitForAd());
    ASSERT_EQ(said.size(), 2u);
    // The pattern allows no semicolon, so the addition about not asking again must be absent: a
    // bad file on the disk says nothing about the one on the server.
    EXPECT_THAT(said[0], testing::MatchesRegex("Video download failed: the file is not a video that plays: [^;]*"));
    EXPECT_EQ(log.Take(said[0]), 1);
    EXPECT_EQ(said[1], "Video downloaded successfully to: " + file.string());
    EXPECT_EQ(Server().RequestCount(VideoPath), 1);
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole clip.
    EXPECT_TRUE(platform::ReadBytes(file) == clip);
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AListOrAVideoThatCrawlsFailsInOneLineAndIsAskedForAgain) {
    const struct {
        const char* name;
        const char* path;
        std::string line;
    } cases[] = {
        {"the list", ListPath, "Failed to load config. Keep trying. Operation too slow."},
        {"the video", VideoPath, "Video download failed: Operation too slow."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The rows check different lists, and each must hold just the one message of its row.
        failures.clear();
        listFailures.clear();
        PresetPlayer(3);
        Start();
        // A byte every 0.2 s is never silent; only its speed, here over a short window, can end it.
        Game().GetStandIns().settings.http = {.lowSpeedSeconds = 1, .settlesBetweenFrames = false};
        Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        // In the row for the list, this replaces the answer served just before.
        Server().Serve(test.path, {.fault = ServerReply::Fault::Trickle});
        const auto lines = [&] { return test.path == ListPath ? listFailures : failures; };
        ASSERT_TRUE(WaitForOutside([&] { return !lines().empty(); }));
        // The request was given up because of its speed, and the next attempt has not been made
        // yet.
        EXPECT_EQ(Server().RequestCount(test.path), 1);
        EXPECT_FALSE(Ad() && Ad()->IsReady());

        // Mended by the next attempt.
        if (test.path == ListPath) {
            Server().Serve(ListPath, {.body = List({App(SampleApp)})});
        } else {
            Server().Restore(test.path);
        }
        EXPECT_TRUE(WaitForOutside([&] { return CrossApp().IsReady() && Ad() && Ad()->IsReady(); }));
        EXPECT_EQ(Server().RequestCount(test.path), 2);
        // The second attempt succeeded, so still only the first failure has been logged.
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_THAT(lines()[0].message, HasSubstr(test.line));
        EXPECT_EQ(lines()[0].stackTrace, "");
        log.Take(test.line);
        Quit();
        RemoveMedia();
    }
    ExpectPlainFailureLines();
}

TEST_F(CrossAppAdsTest, AHurriedTapOnGetItOpensTheStorePageOnceForEachOpening) {
    StartWith(List({App(SampleApp)}));
    // A reference to the browser's own record, so it can be emptied for each opening and read
    // afterwards.
    auto& opened = Game().GetStandIns().browser.opened;
    for (const int taps : {2, 3}) {
        SCOPED_TRACE(fmt::format("{} taps", taps));
        opened.clear();
        CrossApp().ShowCurrentAdNow();
        Wait(0.3f);
        Reveal();
        // The place is looked up once, so the later taps land there whatever the first one has
        // done to the button.
        const auto get = FindButton("GetApp").value();
        // A press and a release, and a frame before the next: 50 ms apart.
        for (int tap = 0; tap < taps; ++tap) {
            TapAt(get);
            Step();
        }
        Wait(0.5f);
        EXPECT_THAT(opened, ElementsAre("https://example.com/com.tavrono.bubblebounce"));
        // The store page opens outside the game, and the popup stays until the player closes it.
        EXPECT_TRUE(Popup().IsOpen());
        CloseAd();
        ASSERT_TRUE(WaitForAd());
    }
    // Five taps in two openings count as two visits, one for each opening.
    EXPECT_EQ(CountsOf(SampleApp).RedirectsCount, 2);
}

TEST_F(CrossAppAdsTest, AServerBackAfterHoursOfFailingIsAskedAgainWithinTheHour) {
    // Long frames let the hours go by at once: ten-second frames for the list, which waits by real time, and a
    // hundredfold time scale for the media, which wait by game time.
    const struct {
        const char* name;
        const char* path;
        float frameSeconds, timeScale;
        // The clock by which the waits of this row run: real time for the list, game time for the
        // medium.
        double (*clock)();
        /// Logged once, for the first failure.
        int errors;
    } cases[] = {
        {"the list", ListPath, 10, 1, &Time::UnscaledNow, 0},
        {"a medium", VideoPath, 0.1f, 100, &Time::Now, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PresetPlayer(3);
        Start();
        Server().Serve(test.path, {500, "broken"});
        ASSERT_TRUE(WaitUntil([&] { return Server().RequestCount(test.path) == 1; }));

        const float usual = std::exchange(input.seconds, test.frameSeconds);
        // A frame of 0.1 s at a hundredfold speed moves game time by 10 s, the same step as the
        // long frames of the other row.
        Time::SetScale(test.timeScale);
        const double start = test.clock();
        const auto playUntil = [&](double seconds) {
            while (test.clock() - start < seconds) Step();
        };
        // The waits double from 5 s to 2560 s and then stay at an hour: the twelfth attempt 8715 s after the first.
        playUntil(3 * 3600);
        // Ten waits, from 5 to 2560 s, add up to 5115 s and bring the eleventh attempt; one wait
        // of an hour brings the twelfth. The thirteenth is due at 12315 s, after the three hours.
        EXPECT_EQ(Server().RequestCount(test.path), 12);

        // Back after three hours, it is asked again within the hour, not after a wait of nearly three more.
        Server().Restore(test.path);
        playUntil(4 * 3600 + 30);
        // By 14430 s the attempt at 12315 s has been made. It succeeded, so no further one
        // follows.
        EXPECT_EQ(Server().RequestCount(test.path), 13);
        EXPECT_EQ(log.Take("download failed: HTTP status 500"), test.errors);
        // Back to the usual frames and speed, as the next row starts from them.
        input.seconds = usual;
        Time::SetScale(1);
        EXPECT_TRUE(WaitForAd());
        Quit();
        RemoveMedia();
    }
}
