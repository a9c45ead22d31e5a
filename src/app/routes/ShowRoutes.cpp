#include "app/routes/Routes.h"

namespace app {

void addShowRoutes(Router&) {}

} // namespace app
