#include "platform/desktop/Process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "platform/Platform.h"

namespace platform {
namespace {

constexpr auto FolderName = "brimo-merge";

std::atomic<bool> wasQuitSignalled = false;

std::filesystem::path PathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const auto data = PathFrom("XDG_DATA_HOME"); data.is_absolute()) return data / FolderName;
    if (const auto home = PathFrom("HOME"); home.is_absolute()) return home / ".local/share" / FolderName;
    throw StartError("There is no home folder to save in: give one with --data-dir");
}

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { wasQuitSignalled = true; });
    // A closed connection or a file size limit is then an error of the one call, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool WasQuitSignalled() {
    return wasQuitSignalled;
}

}  // namespace platform
