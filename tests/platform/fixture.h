// A small window built the way the game's layouts are, and helpers to drive it through Qt.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/vcl.h"
#include "tests/commun/dossier_temporaire.h"

// A test window whose three sources of clicks, Nouveau1, Options1 and Button1, share one handler,
// so clicks counts them all and last_sender tells which one ran; every child is created with the
// form as owner.
class TFenetreEssai : public TForm {
public:
    explicit TFenetreEssai(TComponent* owner) : TForm(owner) {
        SetBounds(10, 10, 600, 400);
        Caption = "Essai";
        MainMenu1 = new TMainMenu(this);
        Fichier1 = new TMenuItem(this);
        Fichier1->Caption = "Fichier";
        MainMenu1->Items->Add(Fichier1);
        Nouveau1 = new TMenuItem(this);
        Nouveau1->Caption = "Nouveau";
        Nouveau1->ShortCut = TextToShortCut("Ctrl+N");
        Nouveau1->OnClick = Closure(this, &TFenetreEssai::Nouveau1Click);
        Fichier1->Add(Nouveau1);
        Options1 = new TMenuItem(this);
        Options1->Caption = "Options";
        Options1->Checked = true;
        Options1->OnClick = Closure(this, &TFenetreEssai::Nouveau1Click);
        Fichier1->Add(Options1);
        Menu = MainMenu1;

        // Label1 and ListBox1 sit inside Panel1, so hiding the panel hides them too.
        Panel1 = new TPanel(this);
        Panel1->SetBounds(300, 10, 200, 150);
        Panel1->Caption = "Panneau";
        Label1 = new TLabel(this);
        Label1->Parent = Panel1;
        Label1->SetBounds(8, 8, 100, 16);
        Label1->Caption = "Entraînement";
        ListBox1 = new TListBox(this);
        ListBox1->Parent = Panel1;
        ListBox1->SetBounds(8, 30, 180, 100);
        Image1 = new TImage(this);
        Image1->SetBounds(20, 200, 120, 80);
        // The image's presses go through ImageMouseDown into the same presses list as the form's,
        // told apart only by sender.
        Image1->OnMouseDown = Closure(this, &TFenetreEssai::ImageMouseDown);
        Button1 = new TButton(this);
        Button1->SetBounds(160, 200, 90, 25);
        Button1->Caption = "Bouton";
        Button1->OnClick = Closure(this, &TFenetreEssai::Nouveau1Click);
        OnMouseDown = Closure(this, &TFenetreEssai::FormMouseDown);
    }

    // The count and sender are set before the throw, so after an exception clicks already counts
    // the attempt while after_throw stays false.
    void Nouveau1Click(TObject* Sender) {
        ++clicks;
        last_sender = Sender;
        if (throw_in_click) throw EFOpenError("Impossible d'ouvrir le fichier \"absent.bmp\"");
        after_throw = true;
    }
    // GetMessageTime is read inside the handler, so each Press keeps the time the platform reports
    // while that press is handled.
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        presses.push_back(
            {Sender, Button, X, Y, Shift.Contains(ssShift), Shift.Contains(ssDouble), GetMessageTime()});
    }
    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        FormMouseDown(Sender, Button, Shift, X, Y);
    }

    TMainMenu* MainMenu1;
    TMenuItem* Fichier1;
    TMenuItem* Nouveau1;
    TMenuItem* Options1;
    TPanel* Panel1;
    TLabel* Label1;
    TListBox* ListBox1;
    TImage* Image1;
    TButton* Button1;

    struct Press {
        TObject* sender;
        TMouseButton button;
        int x, y;
        bool shift;
        bool double_clic;
        unsigned time;
    };
    std::vector<Press> presses;
    int clicks = 0;
    TObject* last_sender = nullptr;
    // When throw_in_click is set, Nouveau1Click throws before it sets after_throw.
    bool throw_in_click = false;
    bool after_throw = false;
};

// Shows the window and makes it the active one, as a user's desktop would.
inline void montrer(TForm* f) {
    f->Show();
    QApplication::setActiveWindow(f->Widget());
    (void)QTest::qWaitForWindowExposed(f->Widget());
    // Runs the queued show and activation events so a test starts on a settled window; the result
    // of the exposure wait is dropped.
    Application->ProcessMessages();
}
