#include "app/routes/Routes.h"

namespace app {

void addBonusRoutes(Router&) {}

} // namespace app
