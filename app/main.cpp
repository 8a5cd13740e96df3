/*
 * Sets up the platform from the command line, then runs WinMain.
 */
#include "app/winmain.h"
#include "platform/vcl.h"

int main(int argc, char** argv) {
    InitializeApplication(argc, argv);
    return WinMain();
}
