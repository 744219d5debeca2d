#pragma once
// The menu's side of what the table asks of it (table/servizi_menu.h).
namespace menu {

// Fills in the table's menu services with this menu's: the computer-player
// handles, the return panel, the player id, the settings panel, the avatar
// composer and the picture fit. Called when the menu starts, before it
// launches a match.
void collega_tavolo();

}  // namespace menu
