/*
 * Downloads the locale file into a list of texts that the rest of the game reads by position.
 */
#include "game/core/TextParser.h"

#include "game/core/App.h"
#include "game/core/GlobalVars.h"
#include "net/Http.h"

namespace game {

void TextParser::loadLangXml(App& app) {
    const BootupConfig& config = app.globals.data;
    app.http.send({.url = config.BASE_RES_URL + config.LOCALE_URL},
                  app.scope.guard([this](const net::HttpResponse& response) {
                      if (!response.ok())
                          return;
                      LANG_ARRAY.clear();
                      // A value that is no text still takes a slot, as "", so the texts after it
                      // keep their positions.
                      for (const Field& text : Field::tryParse(response.body).values())
                          LANG_ARRAY.push_back(text.textOr(""));
                  }));
}

std::string TextParser::getTextMessage(int position) const {
    return position >= 0 && position < std::ssize(LANG_ARRAY) ? LANG_ARRAY[position] : "";
}

} // namespace game
