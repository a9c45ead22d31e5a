/*
 * Bakes all recipes, then writes either the assets or, after `--sheets`, the sheets into the given
 * folder. It exits with 2 on wrong arguments and 1 on an exception.
 */
#include "kit/Bakery.h"

#include <fmt/core.h>

#include <exception>

int main(int count, char** arguments) {
    const std::string program = arguments[0];
    // Without a slash `rfind` gives `npos`, which wraps to 0 and keeps the whole name.
    const std::string name = program.substr(program.rfind('/') + 1);
    const bool sheets = count == 3 && std::string_view(arguments[1]) == "--sheets";
    if (count != 2 && !sheets) {
        fmt::print(stderr, "usage: {} ASSET_FOLDER | --sheets FOLDER\n", name);
        return 2;
    }
    try {
        const baker::Bakery bakery = baker::Recipe::bakeAll();
        if (sheets)
            bakery.writeSheets(arguments[2], name);
        else
            bakery.writeAssets(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", name, error.what());
        return 1;
    }
}
