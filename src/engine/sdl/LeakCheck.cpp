#include "engine/sdl/LeakCheck.h"

#include <dlfcn.h>
#include <link.h>

namespace engine {

void pinLibrariesForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next)
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace engine

#ifdef __SANITIZE_ADDRESS__
// SDL asks D-Bus for the session bus, and D-Bus leaks a buffer when there is none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
