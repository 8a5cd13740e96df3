// Setting a control to what it already shows: no repaint, no change event.
#include <QEvent>
#include <functional>

#include "fixture.h"

namespace {
// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter needs no parent; once deleted, Qt drops it from the widget's filters, so each
    // loop pass counts only its own widget.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets each paint event go on to the widget; the filter only counts it.
        return false;
    }
};

// Lets every scheduled repaint reach the screen.
void settle() {
    // Processing events both before and after the wait delivers repaints queued during the wait as
    // well as those already queued.
    Application->ProcessMessages();
    QTest::qWait(60);
    Application->ProcessMessages();
}
} // namespace

class Repaint : public ::testing::Test {
protected:
    // Each test gets a fresh window, deleted in TearDown before services is destroyed.
    void SetUp() override { f = new TFenetreEssai(nullptr); }
    void TearDown() override { delete f; }
    TTestServices services;
    TFenetreEssai* f = nullptr;
};

TEST_F(Repaint, SettingWhatAControlShowsAgainRepaintsNothing) {
    DossierTemporaire dossier;
    TBitmap rouge, bleu;
    rouge.SetSize(30, 20);
    rouge.Canvas->Brush->Color = clRed;
    rouge.Canvas->FillRect(Rect(0, 0, 30, 20));
    bleu.SetSize(30, 20);
    bleu.Canvas->Brush->Color = clBlue;
    bleu.Canvas->FillRect(Rect(0, 0, 30, 20));
    rouge.SaveToFile(AnsiString(dossier / "rouge.bmp"));
    bleu.SaveToFile(AnsiString(dossier / "bleu.bmp"));

    TEdit* edit = new TEdit(f);
    edit->SetBounds(300, 200, 100, 21);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };

    struct Cas {
        const char* nom;
        TControl* controle;
        std::function<void(bool second)> poser; // second: the other of the two values
    };
    const Cas cas[] = {
        {"panel caption", f->Panel1, [&](bool b) { f->Panel1->Caption = b ? "Treino" : "Entraînement"; }},
        {"label caption", f->Label1, [&](bool b) { f->Label1->Caption = b ? "Coups : 2" : "Coups : 1"; }},
        {"button caption", f->Button1, [&](bool b) { f->Button1->Caption = b ? "Annuler" : "OK"; }},
        {"edit text", edit, [&](bool b) { edit->Text = b ? "3" : "30"; }},
        {"picture loaded from a file", f->Image1,
         [&](bool b) {
             f->Image1->Picture->LoadFromFile(AnsiString(dossier / (b ? "bleu.bmp" : "rouge.bmp")));
         }},
        {"picture assigned", f->Image1, [&](bool b) { f->Image1->Picture->Assign(b ? &bleu : &rouge); }},
    };
    montrer(f);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The first value is shown and settled before the counter exists, so it counts only the
        // paints from the changes that follow.
        c.poser(false);
        settle();
        PaintCounter compte(c.controle->Widget());
        const int changes_avant = changes;
        c.poser(true);
        settle();
        EXPECT_GT(compte.paints, 0) << "a new value shows";
        const int apres_changement = compte.paints;
        // Setting the same value twice must add no paint at all.
        c.poser(true);
        c.poser(true);
        settle();
        EXPECT_EQ(compte.paints, apres_changement) << "the same value again repaints nothing";
        // changes_avant was taken before the first switch to the second value, so exactly one
        // OnChange must come from the three sets that follow.
        if (c.controle == edit) {
            EXPECT_EQ(changes, changes_avant + 1) << "and fires no OnChange";
        }
    }
}
