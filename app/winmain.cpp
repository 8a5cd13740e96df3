// The program entry: the application's title and help file, the seven windows in their order,
// then the loop driver until the program ends.
#include "app/winmain.h"

#include <exception>

#include "forms/unit1.h"
#include "forms/unit2.h"
#include "forms/unit3.h"
#include "forms/unit4.h"
#include "forms/unit5.h"
#include "forms/unit6.h"
#include "forms/unit7.h"

int WinMain()
{
    try {
        Application->Initialize();
        Application->Title = "Dalvor3D Analyse";
        Application->HelpFile = "Dalvor.hlp";
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(Form5);
        Application->CreateForm(Form6);
        Application->CreateForm(Form7);
        return Application->Run();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
