#pragma once
// The meld string: a side's melds as text, in table order, each card code
// followed by "," and each meld closed by ";". The move notices write it from
// the own side's meld area; the opponent polls read the other devices' ones
// to rebuild their melds.
//
//   05_cuori_rosso,04_cuori_rosso,03_cuori_rosso,;09_fiori_blue,09_picche_rosso,09_quadri_blue,;
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/carta.h"

namespace common {

// The melds' card codes, meld by meld, in display order.
std::string scrivi_stringa_combinazioni(const std::vector<std::vector<std::string>>& combinazioni);

// One text per meld (its codes each followed by ","), empty entries dropped.
std::vector<std::string> dividi_combinazioni(std::string_view stringa);
// The card codes of one meld text, empty entries dropped.
std::vector<std::string> dividi_carte(std::string_view testo_combinazione);

// The cards of every meld, or nothing when a code is not a card's: a meld
// string that could not have come from a table.
std::optional<std::vector<std::vector<carta>>> leggi_stringa_combinazioni(std::string_view stringa);

}  // namespace common
