#pragma once
// Chat lines in the seats' bubbles: the text exactly as the player typed it,
// never read as markup, but for the chat's emoji, drawn from the emoji sheet.
#include <string>
#include <string_view>

#include "platform/text.h"

namespace online {

// The bubble's text for a chat line: everything escaped but the emoji tags
// "<sprite=N>" with N below `emoji`.
std::string testo_fumetto_chat(std::string_view riga, int emoji);

// The chat's emoji sheet, read once from the assets; null when it could not
// be read (an emoji then takes no room).
const platform::SpriteSheetRef& foglio_emoji_chat();

}  // namespace online
