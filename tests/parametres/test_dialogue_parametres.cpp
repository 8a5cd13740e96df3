/*
 * Drives the parameter dialog through the program's own menus and buttons. It checks that the
 * edits map one to one onto the bytes of the evaluation set, that each box shows its value in
 * full, and that values are written back only on OK, on Enter or from the older dialogs' buttons.
 * Each test starts with the menu items shown and the set filled from a byte pattern; the set saved
 * in SetUp is put back in TearDown. The file tests add a scratch folder made current and send file
 * errors to the program's error box, so saving and loading through the menus can be checked byte
 * for byte and by the message they give.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/evaluation.h"
#include "engine/host.h"
#include "game/boucle_jeu.h"
#include "parameters/dialogue_parametres.h"
#include "parameters/fichier_parametres.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/forms/fenetres.h"

namespace fs = std::filesystem;

namespace {

class Dialogue : public Fenetres {
protected:
    void SetUp() override {
        Fenetres::SetUp();
        Form1->Ouvertures1->Visible = true;
        for (TMenuItem* m :
             {Form1->Changerlesparamtres1, Form1->Sauverlesparamtres1, Form1->Chargerdesparamtres1}) {
            m->Visible = true;
            m->Enabled = true;
        }
        // The set is a global shared by every test, so it is copied here and restored in TearDown
        // whatever the test changed.
        sauve = parametres_evaluation;
        remplir(0);
    }
    void TearDown() override {
        parametres_evaluation = sauve;
        Fenetres::TearDown();
    }
    // Every byte of the set, the eight entries 0 included, from a pattern.
    static void remplir(int graine) {
        // Byte i gets i times 37 plus the seed, wrapping at 256: seed 0 gives 0, 37, 74, and so
        // on. Seeds that differ mod 256 give sets that differ at every byte, which the whole-set
        // memcmp checks below rely on.
        auto* octets = reinterpret_cast<uint8_t*>(&parametres_evaluation);
        for (size_t i = 0; i < sizeof parametres_evaluation; ++i)
            octets[i] = static_cast<uint8_t>(i * 37 + graine);
    }
    static std::string texte(TEdit* e) { return e->Text.get().str(); }

    TParametresEvaluation sauve{};
};

TEST_F(Dialogue, EachEditAndEachValueOnce) {
    std::set<TEdit*> edits;
    std::set<uint8_t*> octets;
    for (const TEditParametre& e : table_edits_parametres()) {
        ASSERT_NE(e.edit, nullptr);
        edits.insert(e.edit);
        octets.insert(e.octet);
    }
    // 615 is 8 tables of 72 squares (576), plus 3 phase thresholds, 8 tempo weights, 14 white and
    // 14 black variant bytes. Both sets having that size means no edit and no byte appears twice.
    EXPECT_EQ(edits.size(), 615u);
    EXPECT_EQ(octets.size(), 615u);
    // Entry 0 of each table is not a square, so no edit may point at it.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(octets.count(&parametres_evaluation.tables_cases[k][0]), 0u);
}

// The grid read back from the layout alone: row from the top, place from the left, as on the board.
TEST_F(Dialogue, TableEditsShowTheirSquareAndTakeItBack) {
    TPanel* panneaux[8] = {Form6->parmetre1, Form6->Panel1, Form6->Panel2, Form6->Panel3,
                           Form6->Panel4,    Form6->Panel5, Form6->Panel6, Form6->Panel7};
    Form1->Changerlesparamtres1->Click();
    for (int k = 0; k < 8; ++k) {
        int vues = 0;
        for (int i = 0; i < Form6->ComponentCount(); ++i) {
            auto* e = dynamic_cast<TEdit*>(Form6->Components(i));
            if (!e || e->Parent != panneaux[k]) continue;
            // Rows are 16 pixels apart and places 32 apart, with even rows shifted right by 16. An
            // edit at Top 0, Left 16 is row 0, place 0, square 72. One at Top 176, Left 160 is row
            // 11, place 5, square 72 − 66 − 5 = 1.
            const int r = e->Top / 16, place = (e->Left - (r % 2 == 0 ? 16 : 0)) / 32;
            const int s = 72 - 6 * r - place;
            ASSERT_EQ(texte(e), std::to_string(parametres_evaluation.tables_cases[k][s]))
                << "table " << k << " square " << s;
            // The typed values stay within 0..250, so each fits a table byte unchanged; table 7,
            // square 72 gets 576 mod 251 = 74.
            e->Text = std::to_string((k * 72 + s) % 251).c_str();
            ++vues;
        }
        EXPECT_EQ(vues, 72);
    }
    // The copy is taken after typing but before OK, so entry 0, which has no edit, can be checked
    // as untouched.
    const TParametresEvaluation avant = parametres_evaluation;
    Form6->parametreOK->Click();
    EXPECT_FALSE(Form6->Visible);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(parametres_evaluation.tables_cases[k][0], avant.tables_cases[k][0])
            << "entry 0 is no square";
        for (int s = 1; s <= 72; ++s) EXPECT_EQ(parametres_evaluation.tables_cases[k][s], (k * 72 + s) % 251);
    }
}

TEST_F(Dialogue, SingleValuesInTheirBoxes) {
    TParametresEvaluation& p = parametres_evaluation;
    p.seuils_phase[1] = 22;
    p.temps_avance[0] = -56;
    p.temps_avance[7] = 9;
    p.cases_blanches_variante[1][2] = 33;
    p.cases_noires_variante[0][6] = -128;
    Form1->Changerlesparamtres1->Click();
    EXPECT_EQ(texte(Form6->phase1_bas), "22");
    // Tempo edits are stacked 32 pixels apart: entry 0 at Top 32 and entry 7 at Top 32 + 7 × 32 =
    // 256.
    TEdit* tempo_0 = Form6->edit_numero(320);
    EXPECT_EQ(texte(tempo_0), "-56");
    EXPECT_EQ(tempo_0->Left, 96);
    EXPECT_EQ(tempo_0->Top, 32);
    EXPECT_EQ(texte(Form6->edit_numero(439)), "9");
    EXPECT_EQ(Form6->edit_numero(439)->Top, 256);
    TEdit* blanche = Form6->edit_numero(426);
    EXPECT_EQ(texte(blanche), "33");
    EXPECT_EQ(blanche->Left, 472);
    EXPECT_EQ(blanche->Top, 496);
    // Single values show as signed, so the byte for −128 reads "-128" and not "128".
    EXPECT_EQ(texte(Form6->edit_numero(317)), "-128");
    EXPECT_EQ(Form6->edit_numero(317)->Top, 520);
}

// A box shows its text whole when it shows what a box wider by far shows of it: nothing scrolled
// out on the left, nothing drawn past its right edge. The boxes align their text to the left; the
// outer pixel of each side, where a border would differ, is left out.
bool montre_entier(QLineEdit* q, const QString& t) {
    const QSize taille = q->size();
    const int marge = 60;
    // The box is grabbed at its own size with the text, then 60 pixels wider, then wider and
    // empty. Size and text are put back at the end, so the dialog is left as it was found.
    q->setText(t);
    const QImage vue = q->grab().toImage();
    q->resize(taille.width() + marge, taille.height());
    const QImage large = q->grab().toImage();
    q->setText("");
    const QImage vide = q->grab().toImage();
    q->resize(taille);
    q->setText(t);
    // Inside the box, the narrow and wide pictures match only if the narrow box scrolled none of
    // the text out. In the strip from the old last column, 60 wide, the wide picture matches the
    // empty one only if no text reaches past where the narrow box ends.
    const QRect dedans(1, 1, taille.width() - 2, taille.height() - 2);
    const QRect au_dela(taille.width() - 1, 1, marge, taille.height() - 2);
    return vue.copy(dedans) == large.copy(dedans) && large.copy(au_dela) == vide.copy(au_dela);
}

TEST_F(Dialogue, EveryValueShowsWholeInItsBox) {
    Form1->Changerlesparamtres1->Click();
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus(); // no text cursor in the pictures
    std::string coupes;
    for (const TEditParametre& e : table_edits_parametres()) {
        auto* q = static_cast<QLineEdit*>(e.edit->Widget());
        const QFontMetrics fm(q->font());
        QString large;
        // For each box, the widest text that any of the 256 byte values gives under its signedness
        // is the one tried. Starting from an empty string, the first value with a positive advance
        // takes its place.
        for (int v = 0; v < 256; ++v) {
            const QString t = QString::fromStdString(texte_parametre(static_cast<uint8_t>(v), e.signe));
            if (fm.horizontalAdvance(t) > fm.horizontalAdvance(large)) large = t;
        }
        // Failures are gathered into one string, so a single expectation names every clipped box
        // with its text.
        if (!montre_entier(q, large)) coupes += e.edit->Name.get().str() + " " + large.toStdString() + "; ";
    }
    EXPECT_EQ(coupes, "");
}

TEST(TexteParametre, LowByteOfTheLeadingNumber) {
    const struct {
        const char* texte;
        int octet;
    } cas[] = {{"12", 12},
               {" -3", 253},
               {"+7", 7},
               {"300", 44},
               {"256", 0},
               {"-1", 255},
               {"-129", 127},
               {"99999999999", 255},
               {"4294967297", 1},
               {"abc", 0},
               {"", 0},
               {"7x", 7},
               {"  42", 42},
               {"42 17", 42},
               {"4.9", 4},
               {"0x1F", 0},
               {"-", 0},
               {"--5", 0},
               {"- 5", 0},
               {"\t\n42", 42},
               {"\xC2\xA0"
                "42",
                0},
               {"99999999999999999999999999999999", 255}};
    // Each case keeps the low byte of the leading number: 300 gives 300 − 256 = 44, −129 gives
    // 127, and 4294967297 = 2^32 + 1 gives 1. Text with no leading number, a lone or doubled sign,
    // or a sign parted from its digits gives 0. Spaces, tabs and newlines before the number are
    // skipped.
    for (const auto& c : cas) EXPECT_EQ(octet_du_texte(c.texte), c.octet) << '"' << c.texte << '"';
    // The same byte shows as signed or unsigned: 200 reads −56 as signed (200 − 256) and 200 as
    // unsigned.
    EXPECT_EQ(texte_parametre(200, true), "-56");
    EXPECT_EQ(texte_parametre(200, false), "200");
    EXPECT_EQ(texte_parametre(128, true), "-128");
}

TEST_F(Dialogue, OkWithoutTypingKeepsEveryByte) {
    remplir(5);
    const TParametresEvaluation avant = parametres_evaluation;
    Form1->Changerlesparamtres1->Click();
    EXPECT_TRUE(Form6->Visible);
    Form6->parametreOK->Click();
    // Opening fills every edit from the set and OK reads every edit back. The text round trip must
    // therefore give each byte again, and bytes with no edit must be left as they were.
    EXPECT_EQ(std::memcmp(&avant, &parametres_evaluation, sizeof avant), 0);
}

TEST_F(Dialogue, CancelDropsTheTypingAndTheNextShowingRefills) {
    Form1->Changerlesparamtres1->Click();
    TEdit* e = Form6->edit_numero(1); // table 0, square 72
    const std::string montre = texte(e);
    e->Text = "-1";
    Form6->parametrecancel->Click();
    EXPECT_FALSE(Form6->Visible);
    // Cancel leaves the stored value as it was, and reopening shows that value again, not the
    // typed −1.
    EXPECT_EQ(std::to_string(parametres_evaluation.tables_cases[0][72]), montre);
    Form1->Changerlesparamtres1->Click();
    EXPECT_EQ(texte(e), montre);
    e->Text = "-1";
    Form6->parametreOK->Click();
    // Table values are unsigned, so the low byte of −1 is stored as 255 and shown back as "255".
    EXPECT_EQ(parametres_evaluation.tables_cases[0][72], 255);
    Form1->Changerlesparamtres1->Click();
    EXPECT_EQ(texte(e), "255");
}

// Enter in any edit presses OK, Esc presses Cancel; both buttons show their standard pictures.
TEST_F(Dialogue, EnterTakesTheEditsBackAndEscCancels) {
    Form1->Changerlesparamtres1->Click();
    Form6->phase2_bas->Text = "9";
    // Return in an edit other than the one typed into still takes back every edit, phase 2
    // included.
    QTest::keyClick(Form6->edit_numero(100)->Widget(), Qt::Key_Return);
    EXPECT_FALSE(Form6->Visible);
    EXPECT_EQ(parametres_evaluation.seuils_phase[2], 9);
    Form1->Changerlesparamtres1->Click();
    Form6->phase2_bas->Text = "4";
    QTest::keyClick(Form6->phase2_bas->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(Form6->Visible);
    // Esc drops the typed 4, so the 9 from before stays.
    EXPECT_EQ(parametres_evaluation.seuils_phase[2], 9);
    for (TBitBtn* b : {Form6->parametreOK, Form6->parametrecancel})
        EXPECT_FALSE(static_cast<QPushButton*>(b->Widget())->icon().isNull()) << b->Caption.get().str();
}

TEST_F(Dialogue, OlderDialogsLeadToTheSameHandlers) {
    Form1->Changerlesparamtres1->Click();
    Form6->phase0_bas->Text = "17";
    // Form7's Cancel and Form5's OK act on Form6's edits and hide Form6.
    Form7->parametrecancel->Click();
    EXPECT_FALSE(Form6->Visible);
    EXPECT_NE(parametres_evaluation.seuils_phase[0], 17);
    Form1->Changerlesparamtres1->Click();
    Form6->phase0_bas->Text = "17";
    Form5->parametreOK->Click();
    EXPECT_FALSE(Form6->Visible);
    EXPECT_EQ(parametres_evaluation.seuils_phase[0], 17);
}

class Fichiers : public Dialogue {
protected:
    void SetUp() override {
        Dialogue::SetUp();
        // The Parametres subfolder is where the saved file lands (essai.par below). The scratch
        // folder is made current so the tests can check that it is still current afterwards.
        fs::create_directories(dossier / "Parametres");
        temporaire.rendre_courant();
        installer_hote_fenetre(Form1); // file errors reach the error box, as in the program
    }
    void TearDown() override {
        // The windowless host is put back before the base TearDown, so later tests report file
        // errors without the window.
        installer_hote(hote_sans_fenetre());
        Dialogue::TearDown();
    }
    DossierTemporaire temporaire{"dalvor_dialogue_parametres"};
    fs::path dossier = temporaire.path;
};

TEST_F(Fichiers, SaveThenLoadThroughTheMenus) {
    remplir(3);
    const TParametresEvaluation ecrit = parametres_evaluation;
    // This is the queued answer to the file dialog: "essai" with no extension is saved as
    // essai.par in Parametres, 1166 bytes long.
    services.file_answers.push_back("essai");
    Form1->Sauverlesparamtres1->Click();
    ASSERT_TRUE(services.boxes.empty());
    EXPECT_EQ(fs::file_size(dossier / "Parametres" / "essai.par"), 1166u) << "the default extension is added";
    EXPECT_EQ(fs::current_path(), dossier);
    EXPECT_EQ(services.dialog_filters.back(), "Paramètres (*.par)|*.PAR| ");

    remplir(9);
    services.file_answers.push_back("essai.par");
    Form1->Chargerdesparamtres1->Click();
    EXPECT_EQ(fs::current_path(), dossier);
    // The check covers tables 0 to 6 whole (73 bytes each, entry 0 included), the 3 phase
    // thresholds and the 8 tempo weights, all replacing the seed-9 fill.
    EXPECT_EQ(std::memcmp(&ecrit.tables_cases[0], &parametres_evaluation.tables_cases[0], 73 * 7), 0);
    EXPECT_EQ(std::memcmp(ecrit.seuils_phase, parametres_evaluation.seuils_phase, 3), 0);
    EXPECT_EQ(std::memcmp(ecrit.temps_avance, parametres_evaluation.temps_avance, 8), 0);

    // nullopt answers the file dialog as cancelled.
    services.file_answers.push_back(std::nullopt);
    remplir(11);
    const TParametresEvaluation garde = parametres_evaluation;
    Form1->Chargerdesparamtres1->Click();
    EXPECT_EQ(std::memcmp(&garde, &parametres_evaluation, sizeof garde), 0) << "cancel loads nothing";
    EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(Fichiers, LoadWhileShownThenOkPutsTheShownValuesBack) {
    remplir(1);
    services.file_answers.push_back("a.par");
    Form1->Sauverlesparamtres1->Click();
    remplir(2);
    const TParametresEvaluation montre = parametres_evaluation;
    Form1->Changerlesparamtres1->Click();
    services.file_answers.push_back("a.par");
    Form1->Chargerdesparamtres1->Click();
    // Loading while the dialog is shown changes the set but not the edits, which still show the
    // seed-2 values.
    EXPECT_EQ(texte(Form6->edit_numero(1)), std::to_string(montre.tables_cases[0][72]))
        << "edits not refreshed";
    Form6->parametreOK->Click();
    // OK then writes the shown seed-2 values over what was loaded, here for squares 1 to 72 of
    // table 0.
    EXPECT_EQ(std::memcmp(&montre.tables_cases[0][1], &parametres_evaluation.tables_cases[0][1], 72), 0);
}

// A name taken by a folder fails for every user, root included.
TEST_F(Fichiers, FailedSaveIsReportedAndLeavesNothingBehind) {
    // A non-empty folder takes the target name, so the save cannot put its file there.
    fs::create_directories(dossier / "Parametres" / "pris.par" / "dedans");
    services.file_answers.push_back("pris.par");
    Form1->Sauverlesparamtres1->Click();
    ASSERT_EQ(services.boxes.size(), 1u);
    // A single box names the full path under Parametres.
    EXPECT_EQ(services.boxes[0].text,
              "Impossible d'ouvrir ce fichier : " + (dossier / "Parametres" / "pris.par").string());
    EXPECT_TRUE(fs::is_directory(dossier / "Parametres" / "pris.par" / "dedans"));
    // Only the folder remains in Parametres, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier / "Parametres"), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::current_path(), dossier);
}

} // namespace
