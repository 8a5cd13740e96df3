// The seven windows, created by the program entry and by every fixture that needs the whole program.
#pragma once

// Form1 to Form7 in the program's order: the first one created becomes the main window.
void creer_fenetres();
// Deletes them in the reverse order and clears their pointers and the main window's.
void detruire_fenetres();
