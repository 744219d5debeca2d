/*
 * Turns a typed chat line into bubble text and supplies the sheet its emoji are drawn from. The
 * scan rebuilds the accepted sprite tags and sends every other stretch through the escaper.
 */
#include "online/chat_fumetto.h"

#include <memory>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/png.h"

namespace online {

std::string testo_fumetto_chat(std::string_view riga, int emoji) {
    static constexpr std::string_view apertura = "<sprite=";
    std::string out;
    std::size_t da = 0;  // start of the plain text not yet written
    std::size_t i = 0;
    while ((i = riga.find(apertura, i)) != std::string_view::npos) {
        std::size_t j = i + apertura.size();
        int n = 0;
        std::size_t cifre = 0;
        // Four digits at most keep n under 10000. A fifth digit fails the closing bracket test, so
        // that tag stays text; 007 is rewritten as 7.
        while (j < riga.size() && riga[j] >= '0' && riga[j] <= '9' && cifre < 4) {
            n = n * 10 + (riga[j] - '0');
            ++j;
            ++cifre;
        }
        if (cifre > 0 && j < riga.size() && riga[j] == '>' && n < emoji) {
            out += platform::escape_rich_text(riga.substr(da, i - da));
            out += "<sprite=" + std::to_string(n) + ">";
            da = j + 1;
            i = j + 1;
        } else {
            // da stays put, so the refused tag is escaped with the text around it.
            ++i;
        }
    }
    out += platform::escape_rich_text(riga.substr(da));
    return out;
}

const platform::SpriteSheetRef& foglio_emoji_chat() {
    static const platform::SpriteSheetRef foglio = []() -> platform::SpriteSheetRef {
        platform::png::Decoded d = platform::png::load_file(assets::emoji_sheet_path());
        // A failed load is kept too: the static is set once and stays null.
        if (!d.ok()) {
            platform::log::write("emoji della chat non caricate: " + d.message);
            return nullptr;
        }
        return std::make_shared<platform::SpriteSheet>(
            platform::SpriteSheet{d.picture, assets::emoji_columns, assets::emoji_rows});
    }();
    return foglio;
}

}  // namespace online
