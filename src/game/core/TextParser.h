#pragma once

#include <string>
#include <vector>

namespace game {

class App;

/// The texts of the locale file, known by their position in it.
class TextParser {
public:
    /// Starts the download. When it fails there are no texts.
    void loadLangXml(App& app);

    /// Counted from 0. Empty before the file is in, and beyond its end.
    std::string getTextMessage(int position) const;

private:
    std::vector<std::string> LANG_ARRAY;
};

} // namespace game
