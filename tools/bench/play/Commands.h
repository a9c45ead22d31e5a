#pragma once

#include "driver/Script.h"
#include "driver/Session.h"

namespace bench {

/// The lines of a file of this folder.
std::vector<driver::ScriptLine> script(const std::string& name);

/// Carries out the driver's commands. Throws at the first that fails, with its place and what was in sight.
void run(driver::Session& session, const std::vector<driver::ScriptLine>& lines);
void run(driver::Session& session, const std::string& command);

} // namespace bench
