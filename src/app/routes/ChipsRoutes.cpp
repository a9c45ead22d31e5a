#include "app/routes/Routes.h"

namespace app {

void addChipsRoutes(Router&) {}

} // namespace app
