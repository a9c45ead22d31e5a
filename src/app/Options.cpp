/*
 * Gathers the settings from flags, environment variables and a configuration file. The environment
 * is rewritten as flags and placed before the real ones, and the last value of a repeated flag
 * wins, so the command line beats the environment. CLI11 takes from the file just what is still
 * unset after that. The option callbacks write through references into one `Options` object, which
 * must live until the parse is over. Help and errors leave as `UsageExit`.
 */
#include "app/Options.h"

#include "localserver/storage/Folders.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <charconv>

namespace app {

namespace {

using Arguments = std::vector<std::string>;

void addAddress(CLI::App& parser, const std::string& flag, std::string& address, const std::string& help) {
    // `flag` is copied because this runs during the parse, after `addAddress` has returned, while
    // `address` refers to the caller's settings.
    const auto read = [flag, &address](const std::string& text) {
        address = text.substr(0, text.find_last_not_of('/') + 1);
        if (!address.starts_with("http://") && !address.starts_with("https://"))
            throw CLI::ValidationError(flag, "\"" + text + "\" is no http:// or https:// address");
    };
    parser.add_option_function<std::string>(flag, read, help)->type_name("URL");
}

std::uint64_t readSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // Both tests are needed: `from_chars` stops at a foreign character without an error, so "12x"
    // reads as 12 with `stop` short of the end. "-1" and an empty text give an error, as does a
    // number above 64 bits.
    if (const auto [stop, error] = std::from_chars(text.data(), end, seed);
        error != std::errc() || stop != end)
        throw CLI::ValidationError("--seed", "\"" + text + "\" is no whole number from 0 up");
    return seed;
}

void addRunOptions(CLI::App& parser, Options& options) {
    game::Settings& settings = options.settings;
    addAddress(parser, "--host", settings.host, "The game's server (default: a local one, inside the game)");
    addAddress(parser, "--graph-host", settings.graphHost, "The Facebook Graph host (default: HOST/graph)");
    // CLI11 checks the value before it runs the callback, so a name that isn't "android" can mean
    // "ios" alone by then.
    parser
        .add_option_function<std::string>(
            "--platform", [&](const std::string& name) { settings.android = name == "android"; },
            "The phone to behave like (default: android)")
        ->check(CLI::IsMember({"android", "ios"}));
    parser
        .add_option("--data-dir", options.dataDir,
                    "Where players and purchases are kept (default: ~/.local/share/larkmoor)")
        ->type_name("DIR");
    // Read as text and parsed by `readSeed`. The optional keeps a seed of 0 apart from no seed.
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = readSeed(text); },
            "Replays the same chance")
        ->type_name("N");
    parser.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
}

void addPublisherOptions(CLI::App& parser, game::Settings& settings) {
    const auto add = [&](const char* flag, std::string& value, const char* help) {
        // `capture_default_str` makes the help show the value that the settings hold at this
        // moment.
        return parser.add_option(flag, value, help)->capture_default_str()->group("Publisher");
    };
    add("--analytics-key", settings.analyticsKey, "Starts the analytics sessions")
        ->type_name("KEY")
        ->check([](const std::string& key) {
            const bool fits = key.size() == 20 && std::ranges::all_of(key, [](char c) {
                                  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                              });
            // For a CLI11 check an empty string means that the value is accepted, and other text
            // is the error message.
            return fits ? std::string() : "\"" + key + "\" is no key of 20 capital letters and digits";
        });
    add("--store-id", settings.storeId, "The game's identifier in the Play Store");
    add("--product-prefix", settings.productPrefix, "Stands before a pack's id in the App Store");
    add("--billing-key", settings.billingKey, "For Google Play billing");
    add("--fan-page-id", settings.fanPageId, "The game's page on Facebook");
    add("--support-email", settings.supportEmail, "Where feedback goes");
    add("--company-form", settings.companyForm, "The maker's legal form, for the about text");
}

void addOptions(CLI::App& parser, Options& options, const char* linkNames) {
    // Options copy these defaults when they are added, so this has to come before them. Without
    // TakeLast a flag given both by the environment and on the command line would be an error.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option_function<std::string>(
        linkNames, [&](const std::string& link) { options.settings.invokeArgument = link; },
        "A link that opens the game, such as a friend's reward");
    addRunOptions(parser, options);
    addPublisherOptions(parser, options.settings);
}

/// The environment as flags. CLI11's own reading ranks it below the file, and skips a bad value in silence.
Arguments environmentFlags(CLI::App& parser) {
    Arguments flags;
    for (const CLI::Option* option : parser.get_options()) {
        // An option without a long name has nothing to build a variable from, and help is left to
        // the command line.
        if (option->get_lnames().empty() || option == parser.get_help_ptr())
            continue;
        const std::string& name = option->get_lnames().front();
        std::string variable = "LARKMOOR_";
        for (const char c : name)
            variable += c == '-' ? '_' : static_cast<char>(std::toupper(c));
        // "data-dir" is looked up as LARKMOOR_DATA_DIR and becomes the single argument
        // "--data-dir=VALUE", so a value that begins with a dash isn't taken for a flag. An empty
        // variable counts as unset.
        if (const char* value = std::getenv(variable.c_str()); value && *value)
            flags.push_back("--" + name + "=" + value);
    }
    return flags;
}

void parse(CLI::App& parser, const Arguments& arguments) {
    try {
        // CLI11 takes a vector of arguments in reverse order, as it consumes them from the back.
        parser.parse(Arguments(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ConfigError& error) {
        // `ConfigError` derives from `ParseError`, so it has to be caught first. The setting's
        // name is the last word of CLI11's message. Without a space, npos + 1 is 0 and the whole
        // text is used.
        const std::string text = error.what(), name = text.substr(text.rfind(' ') + 1);
        throw UsageExit(2, "The configuration file holds \"" + name +
                               "\", which is no setting that --help lists.\n");
    } catch (const CLI::ParseError& error) {
        std::ostringstream text;
        // `exit` writes the help or the error into the stream and returns 0 for help. CLI11's
        // various error codes all become 2.
        const int code = parser.exit(error, text, text);
        throw UsageExit(code == 0 ? 0 : 2, text.str());
    }
}

void parseAllSources(CLI::App& parser, const Arguments& arguments, const std::string& defaultFile) {
    parser.set_config("--config", defaultFile, "A file of lines such as: platform = \"ios\"");
    // An unknown name in the file raises the `ConfigError` that `parse` translates, where CLI11
    // could otherwise pass over it.
    parser.allow_config_extras(CLI::config_extras_mode::error);
    parser.footer("Every flag is also an environment variable: --data-dir is LARKMOOR_DATA_DIR.");
    // Read after `set_config`, so that --config is among the options and LARKMOOR_CONFIG can name
    // the file.
    Arguments all = environmentFlags(parser);
    all.insert(all.end(), arguments.begin(), arguments.end());
    parse(parser, all);
}

} // namespace

int UsageExit::report() const {
    std::fputs(what(), code == 0 ? stdout : stderr);
    return code;
}

Options readOptions(const Arguments& arguments) {
    Options options;
    CLI::App parser("Larkmoor Vedovo, a slot-machine game.", "larkmoor");
    addOptions(parser, options, "link,--link");
    parseAllSources(parser, arguments, localserver::configFolder() + "/larkmoor.conf");
    // Filled in after the parse, so the default folder applies when no source has named one.
    if (options.dataDir.empty())
        options.dataDir = localserver::defaultDataFolder();
    return options;
}

Options readOptions(const Arguments& arguments, const Tool& tool) {
    Options options;
    CLI::App parser(tool.description, tool.name);
    // The parsed value lands in the caller's own string, through the reference in `Tool`.
    parser.add_option(tool.argumentName, tool.argument);
    addOptions(parser, options, "--link");
    parseAllSources(parser, arguments, "");
    return options;
}

Options amendOptions(Options options, const Arguments& arguments) {
    CLI::App parser;
    addOptions(parser, options, "link,--link");
    // Neither the environment nor a file is read here, since their values would replace settings
    // that are already decided. Options that the arguments don't name keep what the copy brought
    // along.
    parse(parser, arguments);
    return options;
}

} // namespace app
