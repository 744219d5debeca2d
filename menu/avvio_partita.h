#pragma once
// Starts a match against the computer, as the menu's single-player button
// will: the player's settings reach the match, a shuffled deck is made and
// "level1" is loaded (at once between frames, at the end of the frame
// during one). The engine must have the table scene registered.
namespace menu {

void avvia_partita_contro_computer();

}  // namespace menu
