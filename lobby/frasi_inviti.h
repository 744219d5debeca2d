#pragma once

namespace lobby {

// Adds the invitations' phrases to the localisation table.
void registra_frasi_inviti();

}  // namespace lobby
