// The program entry: the application's title and help file, the seven windows in their order,
// then the loop driver until the program ends.
#include "app/winmain.h"

#include <exception>

#include "forms/fenetres.h"
#include "platform/vcl.h"

int WinMain() {
    try {
        Application->Initialize();
        Application->Title = "Dalvor3D Analyse";
        Application->HelpFile = "Dalvor.hlp";
        creer_fenetres();
        return Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
