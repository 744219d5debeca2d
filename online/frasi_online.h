#pragma once
// The phrases of the online synchronisation, added with the table's own.
namespace platform {
class Localisation;
}

namespace online {
void registra_frasi_online(platform::Localisation& table);
}
