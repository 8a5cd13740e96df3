// The enabled state of the main window's menus: one rule by the kind of game (a rated match locks
// what would leave it or change its terms) and, while the computer searches its own move, the lock
// of that search (what would start another game, open or save files, print, quit or change
// players). The game loop applies it at every pass and after every dispatch of messages, the
// engine's included, so that no command leaves a menu otherwise; the computer's move applies it
// when its search starts and ends.
#pragma once

class TForm1;

void regler_menus(TForm1* form);
