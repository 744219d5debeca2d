#pragma once
// The players of the search list and the friends saved on the device.
//
// The search reply (getusers_v2020.php): records joined by ",", fields by
// ";": name, player id, database id, (not read), ranking points, age ("0"
// not given), province, country. A record of fewer than 8 fields is none.
//
// The saved friends ("list_friends"): an entry per friend in the order
// saved, the name as the row shows it, "#", the player id, "##".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

inline constexpr std::string_view chiave_amici = "list_friends";

struct friend_row_record {
    std::string nome, id_giocatore, id_database, punti, eta, provincia, paese;
};

// The records of a search reply in its order, each as its fields.
std::vector<std::vector<std::string>> record_della_ricerca(std::string_view risposta);
// The record's fields as a row takes them; none for fewer than 8 fields.
std::optional<friend_row_record> leggi_record_amico(const std::vector<std::string>& campi);

std::string voce_amico(std::string_view nome, std::string_view id_giocatore);
// The pieces of the saved value, each split at "#": a friend when it has
// exactly two parts (name, player id).
std::vector<std::vector<std::string>> pezzi_amici(std::string_view salvati);
// The value without any entry of that name and player id.
std::string senza_amico(std::string_view salvati, std::string_view nome,
                        std::string_view id_giocatore);

}  // namespace social
