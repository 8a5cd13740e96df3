#pragma once

// Creates the application's windows and runs the program; returns its exit code.
int WinMain();
