#include "platform/desktop/OffscreenContext.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {
namespace {

/// The graphics driver is unloaded at exit with memory that only its own data still points at, which the leak checker
/// would report after every test or screenshot. Kept loaded, it is not unloaded before the check.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

OffscreenContext::OffscreenContext(engine::Vector2Int size) : GlWindow("offscreen", size, 0) {
    KeepLibrariesLoaded();
}

}  // namespace platform
