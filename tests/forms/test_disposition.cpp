// The main window's layout at the sizes users' screens give it: the 3D board always whole.
#include <QApplication>
#include <QWidget>

#include "display/coordonnees_3d.h"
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

// The beginner level's notice ("Zut !") shows at nearly every computer move: it stands in view,
// and a press on any square of either board reaches the board, not the notice.
TEST_F(Fenetres, TheBeginnersNoticeTakesNoPressMeantForTheBoard) {
    struct Taille {
        const char* ecran;
        int largeur, hauteur; // the client area
    };
    const Taille tailles[] = {
        {"1366 x 768, maximised", 1366, 707},
        {"1024 x 768, maximised", 1024, 707},
        {"the window's own size", 804, 545},
    };
    remplir_coord_cases_3d();
    Form1->WindowState = wsNormal;
    Form1->Show();
    Form1->Intro->Visible = false;
    Form1->Onglet->Visible = true;
    Form1->Zut->Visible = true;
    QWidget* client = Form1->ClientWidget();
    QWidget* zut = Form1->Zut->Widget();
    const auto sur_zut = [&](int x, int y) {
        QWidget* w = client->childAt(x, y);
        return w == zut || zut->isAncestorOf(w);
    };
    for (const Taille& t : tailles)
        for (const bool vue_3d : {false, true}) {
            SCOPED_TRACE(std::string(t.ecran) + (vue_3d ? ", 3D" : ", 2D"));
            Form1->ClientWidth = t.largeur;
            Form1->ClientHeight = t.hauteur;
            Form1->Panel10->Visible = vue_3d;
            Application->ProcessMessages();
            ASSERT_EQ(Form1->ClientHeight, t.hauteur);
            EXPECT_GE(int(Form1->Zut->Left), 0);
            EXPECT_LE(Form1->Zut->Left + Form1->Zut->Width, t.largeur);
            EXPECT_GE(int(Form1->Zut->Top), 0);
            EXPECT_LE(Form1->Zut->Top + Form1->Zut->Height, t.hauteur);
            EXPECT_TRUE(
                sur_zut(Form1->Zut->Left + Form1->Zut->Width / 2, Form1->Zut->Top + Form1->Zut->Height / 2))
                << "the notice lies under another control";
            int touchees = 0;
            if (vue_3d) {
                // Every point of a box the hit test gives to its position.
                for (int y = 0; y < Form1->Image5->Height; y += 2)
                    for (int x = 0; x < Form1->Image5->Width; x += 2)
                        if (position_3d_touchee(coord_cases_3d, x, y) != 0 && sur_zut(x, y)) ++touchees;
            } else {
                // The squares' pictures, 41 pixels a side from (9, 9).
                for (int y = 9; y < 9 + 12 * 41; y += 2)
                    for (int x = 9; x < 9 + 12 * 41; x += 2)
                        if (((x - 9) / 41 + (y - 9) / 41) % 2 == 1 && sur_zut(x, y)) ++touchees;
            }
            EXPECT_EQ(touchees, 0) << "points of squares under the notice";
        }
}
