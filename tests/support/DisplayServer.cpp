/*
 * Runs Xvfb as a child process and talks to it as an ordinary Xlib client. The constructor learns
 * the display number through a pipe, and an empty name marks a failed start. Each later request
 * opens its own connection by that name and closes it on return. End kills and reaps the child but
 * keeps the name, so the destructor can still find the files to remove.
 */
#include "support/DisplayServer.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <utility>

#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Outside.h"

namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

Connection Connect(const std::string& name) {
    return {XOpenDisplay(name.c_str()), XCloseDisplay};
}

/// A window that goes away while it is looked at is no fault of the test's, but Xlib's own handler of the error would
/// end the process, and leave its game playing.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Looks only at the root's direct children, which is where top-level windows sit when no window
// manager wraps them in frames.
Window FindShownAmong(Display* display, std::string_view title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;

    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable) {
            found = children[i];
        }
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

Window FindShown(Display* display, std::string_view title) {
    const auto handler = XSetErrorHandler(IgnoreError);
    const Window found = FindShownAmong(display, title);
    // Errors can arrive after the call that caused them. The sync brings them in while IgnoreError
    // is still installed, before the process-wide handler is put back.
    XSync(display, False);
    XSetErrorHandler(handler);
    return found;
}

}  // namespace

DisplayServer::DisplayServer() {
    int ends[2];
    if (pipe(ends) != 0) return;
    server = outside::Fork();
    if (server == 0) {
        close(ends[0]);
        const auto fd = std::to_string(ends[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x1024x24", nullptr);
        _exit(127);
    }
    // If the parent kept its write end open, read would wait forever on a child that died without
    // answering. An answer of 99 and a newline gives ":99"; no answer leaves the name empty.
    close(ends[1]);
    std::string number;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ends[0]);
    if (!number.empty()) name = ":" + number;
}

DisplayServer::~DisplayServer() {
    End();
    if (name.empty()) return;
    // What a server that was killed leaves behind.
    std::error_code ignored;
    std::filesystem::remove("/tmp/.X" + name.substr(1) + "-lock", ignored);
    std::filesystem::remove("/tmp/.X11-unix/X" + name.substr(1), ignored);
}

std::uint64_t DisplayServer::WaitForWindow(std::string_view title, double bound) const {
    const auto connection = Connect(name);
    if (!connection) return 0;
    Window window = 0;
    return outside::WaitUntil([&] { return (window = FindShown(connection.get(), title)) != 0; }, bound) ? window : 0;
}

void DisplayServer::KillClientOf(std::uint64_t window) const {
    const auto connection = Connect(name);
    XKillClient(connection.get(), window);
    XSync(connection.get(), False);
}

void DisplayServer::DestroyWindow(std::uint64_t window) const {
    const auto connection = Connect(name);
    XDestroyWindow(connection.get(), window);
    XSync(connection.get(), False);
}

void DisplayServer::End() {
    if (server <= 0) return;
    kill(server, SIGKILL);
    // With server back at 0, a second End, such as the destructor's, returns early instead of
    // signalling a pid that may have passed to another process.
    waitpid(std::exchange(server, 0), nullptr, 0);
}
