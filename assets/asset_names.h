#pragma once
// File names of the generated pictures and sounds, relative to the asset folder.
// The generator writes exactly these files and the runtime looks them up here,
// so both sides always agree.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace assets {

// One colour half of the ordered deck: 52 naturals (value-major, suits
// fiori, quadri, cuori, picche) and the two jokers.
inline constexpr int face_count = 54;
inline constexpr int wood_background_count = 11;

inline constexpr std::array<std::string_view, 4> suit_order = {"fiori", "quadri", "cuori",
                                                               "picche"};

enum class SoundKind {
    effect,  // synthesised
    music,   // synthesised, meant to loop
    voice,   // spoken prompt
};

struct SoundEntry {
    std::string_view name;  // the name the game code uses for the clip
    std::string_view file;  // file stem under audio/ (ASCII only)
    SoundKind kind;
};

inline constexpr std::array<SoundEntry, 22> sound_entries = {{
    // table scene
    {"audio_music", "audio_music", SoundKind::music},
    {"sound", "sound", SoundKind::effect},                    // a card flies or lands
    {"sound2", "sound2", SoundKind::effect},                  // the local player's turn begins
    {"suono_rimbalzo", "suono_rimbalzo", SoundKind::effect},  // a refused move bounces back
    {"burraco_sound", "burraco_sound", SoundKind::effect},    // first burraco of the hand
    {"tik_clock", "tik_clock", SoundKind::effect},            // turn timer, last ten seconds
    {"dropzone_sound", "dropzone_sound", SoundKind::effect},  // card dropped on own melds
    // spoken prompts, one per language
    {"tuo_turno_voice", "tuo_turno_voice", SoundKind::voice},
    {"è_sua_vez", "e_sua_vez", SoundKind::voice},
    {"your_turn", "your_turn", SoundKind::voice},
    {"es_tu_turno", "es_tu_turno", SoundKind::voice},
    {"hai_vinto_it", "hai_vinto_it", SoundKind::voice},
    {"hai_vinto_en", "hai_vinto_en", SoundKind::voice},
    {"hai_vinto_es", "hai_vinto_es", SoundKind::voice},
    {"hai_vinto_pt", "hai_vinto_pt", SoundKind::voice},
    {"hai_perso_it", "hai_perso_it", SoundKind::voice},
    {"hai_perso_en", "hai_perso_en", SoundKind::voice},
    {"hai_perso_es", "hai_perso_es", SoundKind::voice},
    {"hai_perso_pt", "hai_perso_pt", SoundKind::voice},
    // menu scene
    {"menu_music", "menu_music", SoundKind::music},
    {"ding_dong", "ding_dong", SoundKind::effect},          // a match launches
    {"effect_accept", "effect_accept", SoundKind::effect},  // a challenge was accepted
}};

inline std::string face_file(int face_index) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "cards/face_%02d.png", face_index);
    return buf;
}

inline std::string back_file(std::string_view colore) {
    return "cards/back_" + std::string(colore) + ".png";
}

// Index 0 is "sfondo_legnoso", index i > 0 is "sfondo_legnoso<i>".
inline std::string wood_file(int index) {
    std::string stem = "sfondo_legnoso";
    if (index > 0) stem += std::to_string(index);
    return "backgrounds/" + stem + ".png";
}

inline std::string sound_file(const SoundEntry& e) {
    return "audio/" + std::string(e.file) + ".wav";
}

// Pictures of the computer players, avatar_0 ... avatar_30.
inline constexpr int computer_avatar_count = 31;

inline std::string computer_avatar_file(int index) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "avatars/avatar_%02d.png", index);
    return buf;
}

// The four folders a composed avatar is made from, each holding count
// pictures named "<folder>_NN.png", listed in that (name) order. Every part is
// a square picture of avatar_part_side, transparent around the part.
struct AvatarPartFolder {
    std::string_view name;
    int count;
};
inline constexpr std::array<AvatarPartFolder, 4> avatar_part_folders = {
    {{"Hairs", 12}, {"Faces", 10}, {"Bodies", 8}, {"Kits", 10}}};
inline constexpr int avatar_part_side = 256;

inline std::string avatar_part_folder(std::string_view folder) {
    return "avatars/" + std::string(folder);
}

inline std::string avatar_part_file(std::string_view folder, int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d.png", index);
    return avatar_part_folder(folder) + "/" + std::string(folder) + buf;
}

// Ranking badges, one per animal of the ranking table.
inline constexpr std::array<std::string_view, 14> badge_names = {
    "formica",     "lumaca",    "coccinella", "zanzara",   "farfalla", "lucciola", "ape",
    "scarafaggio", "calabrone", "ragno",      "scorpione", "squalo",   "tigre",    "gorilla"};

inline std::string badge_file(std::string_view animal) {
    return "animali/" + std::string(animal) + ".png";
}

// The chat's emoji: one sheet of emoji_columns x emoji_rows square cells of
// emoji_cell pixels, numbered row by row from the top left; <sprite=N> in a
// text shows cell N. 0 smile, 1 grin, 2 wink, 3 laughing, 4 sad, 5 crying,
// 6 surprised, 7 angry, 8 cool, 9 neutral, 10 heart, 11 star, 12 crown,
// 13 ace card, 14 question, 15 exclamation.
inline constexpr int emoji_columns = 4;
inline constexpr int emoji_rows = 4;
inline constexpr int emoji_count = emoji_columns * emoji_rows;
inline constexpr int emoji_cell = 64;
inline constexpr std::string_view emoji_sheet_file = "chat/emoji.png";

// The menu scene's pictures, by name: the background in each orientation, the
// title, the two button pictures (of menu_button_width x menu_button_height),
// the invitation badge, a round button without a sign, a switch's track and
// knob (white, to be tinted) and the round icons of the menu's buttons
// ("icona_<name>", menu_icon_side square).
inline constexpr int menu_button_width = 760;
inline constexpr int menu_button_height = 150;
inline constexpr int menu_icon_side = 192;
inline constexpr std::array<std::string_view, 14> menu_icon_names = {
    "gioca",  "online", "profilo",      "sfide",   "amici", "messaggi", "punteggi",
    "record", "regole", "impostazioni", "privacy", "esci",  "valuta",   "condividi"};
// The menu's pictures: the felt and the suits that scroll over it (portrait
// and landscape), the title, the buttons' and switches' parts, and the shared
// screenshot's title for a player from Italy and for all others.
inline constexpr std::array<std::string_view, 13> menu_picture_names = {"sfondo_verticale",
                                                                        "sfondo_orizzontale",
                                                                        "semi_verticale",
                                                                        "semi_orizzontale",
                                                                        "logo",
                                                                        "pulsante_oro",
                                                                        "pulsante_verde",
                                                                        "badge",
                                                                        "tondo",
                                                                        "binario",
                                                                        "pomello",
                                                                        "titolo_italia",
                                                                        "titolo_estero"};

inline std::string menu_picture_file(std::string_view name) {
    return "menu/" + std::string(name) + ".png";
}

inline std::string menu_icon_file(std::string_view name) {
    return "menu/icona_" + std::string(name) + ".png";
}

// The hourglass the profile shows while its registration waits, a square of
// hourglass_side.
inline constexpr int hourglass_side = 192;
inline constexpr std::string_view hourglass_file = "menu/clessidra.png";

}  // namespace assets
