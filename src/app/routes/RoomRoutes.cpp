#include "app/routes/Routes.h"

namespace app {

void addRoomRoutes(Router&) {}

} // namespace app
