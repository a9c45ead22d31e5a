#include "app/routes/Routes.h"

namespace app {

void addBuddiesRoutes(Router&) {}

} // namespace app
