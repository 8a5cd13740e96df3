// The main window's layout at the sizes users' screens give it: the 3D board always whole.
#include <QApplication>
#include <QWidget>

#include "tests/forms/fenetres.h"

namespace {

// True when the 3D view is what shows at every point of its picture.
bool vue_3d_entiere(TForm1* f, std::string& ou) {
    QWidget* client = f->ClientWidget();
    QWidget* vue = f->Panel10->Widget();
    for (int y = 0; y < f->Image5->Height; y += 6)
        for (int x = 0; x < f->Image5->Width; x += 6) {
            QWidget* w = client->childAt(x, y);
            if (w != vue && !vue->isAncestorOf(w)) {
                ou = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                return false;
            }
        }
    return true;
}

} // namespace

TEST_F(Fenetres, ThePagesNeverCoverThe3DBoardAndStandBesideItWhenThereIsRoom) {
    struct Taille {
        const char* ecran;
        int largeur, hauteur; // the client area
        bool cote_a_cote;
    };
    const Taille tailles[] = {
        {"1366 x 768, maximised", 1366, 707, true},  {"1024 x 768, maximised", 1024, 707, true},
        {"just room for the page", 1015, 600, true}, {"too narrow for the page", 1000, 600, false},
        {"the window's own size", 804, 545, false},
    };
    Form1->WindowState = wsNormal;
    Form1->Show();
    Form1->Intro->Visible = false; // as the start-up leaves the window
    Form1->Panel10->Visible = true;
    Form1->Onglet->Visible = true;
    for (const Taille& t : tailles) {
        SCOPED_TRACE(t.ecran);
        Form1->ClientWidth = t.largeur;
        Form1->ClientHeight = t.hauteur;
        Application->ProcessMessages();
        ASSERT_EQ(Form1->ClientWidth, t.largeur);
        std::string ou;
        EXPECT_TRUE(vue_3d_entiere(Form1, ou)) << "covered at " << ou;
        TControl* o = Form1->Onglet;
        if (t.cote_a_cote) {
            EXPECT_GE(o->Left, Form1->Panel10->Width);
            EXPECT_LE(o->Left + o->Width, t.largeur) << "the whole page shows";
            EXPECT_GE(o->Width, 224);
        }
    }
}
