#pragma once

namespace engine {

/// Under the sanitizers, keeps every library that is loaded by now until the program ends. Once SDL has
/// unloaded a graphics driver, all that its globals held would count as leaked, by nobody with a name.
void pinLibrariesForLeakCheck();

} // namespace engine
