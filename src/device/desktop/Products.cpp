/*
 * Finds a product's name and price by its id, from one fixed item and the packs in the server's
 * game_setup.json.
 */
#include "device/desktop/Products.h"

#include "engine/Runtime.h"
#include "net/Field.h"

#include <fstream>
#include <iterator>

namespace device {

std::optional<Product> findProduct(std::string_view id) {
    if (id == "aip_38")
        return Product{"One more try", 1.99};
    std::ifstream file(engine::sharedFolder("server") + "/game_setup.json");
    const net::Field setup = net::Field::tryParse(std::string(std::istreambuf_iterator<char>(file), {}));
    // The first pack whose store_id ends the id wins: "shop.pack5" finds the pack "pack5".
    for (const net::Field& group : setup["storedata"].values())
        for (const net::Field& pack : group.values())
            if (id.ends_with(pack["store_id"].text()))
                return Product{pack["chips"].text() + " chips", pack["dollar"].number()};
    return {};
}

} // namespace device
