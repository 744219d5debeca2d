#pragma once
// Where the generated pictures and sounds live at run time.
//
// The root is, in order of precedence: the folder given to set_asset_root,
// the environment variable BURRACO_ASSETS, the build's own asset folder.
// Every path function returns an empty string for a name or index that has
// no file.
#include <string>
#include <string_view>
#include <vector>

namespace assets {

std::string asset_root();
// An empty folder removes the override.
void set_asset_root(std::string folder);

// Face picture by face index 0..53: 0 ace of fiori, 1 ace of quadri, 2 ace of
// cuori, 3 ace of picche, 4 two of fiori, ... 51 king of picche, 52 jolly1,
// 53 jolly2. Both decks share the faces.
std::string card_face_path(int face_index);
// Back picture by deck colour: "rosso" (red back) or "blue" (blue back).
std::string card_back_path(std::string_view colore);
// Wood table background by index 0..10: sfondo_legnoso, sfondo_legnoso1 ...
// sfondo_legnoso10.
std::string wood_background_path(int index);
// The table's background music (loops).
std::string table_music_path();
// The menu's background music (loops).
std::string menu_music_path();
// A sound by the name the game code gives its clip, e.g. "sound", "sound2",
// "suono_rimbalzo", "burraco_sound", "tik_clock", "your_turn", "è_sua_vez".
std::string sound_path(std::string_view name);
// Every name sound_path knows, music included.
std::vector<std::string_view> sound_names();
// A computer player's fixed picture by index 0..30 (avatar_0 ... avatar_30).
std::string computer_avatar_path(int index);
// A part folder of composed avatars: "Hairs", "Faces", "Bodies" or "Kits".
std::string avatar_part_folder_path(std::string_view folder);
// A ranking badge by animal name, e.g. "formica", "gorilla".
std::string badge_path(std::string_view animal);
// The sheet of the chat's emoji (see emoji_columns in asset_names.h).
std::string emoji_sheet_path();
// A menu picture by name (menu_picture_names in asset_names.h), e.g. "logo".
std::string menu_picture_path(std::string_view name);
// A round icon of the menu by name (menu_icon_names), e.g. "impostazioni".
std::string menu_icon_path(std::string_view name);
// The profile's hourglass.
std::string hourglass_path();

}  // namespace assets
