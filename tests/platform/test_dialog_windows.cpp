// Dialog windows: the client size a layout asks for, Enter and Esc on the Default and Cancel
// buttons, the print dialog's output file, Qt's own texts in the interface language.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include <unistd.h>

#include "fixture.h"
#include "tests/commun/fifo_gardee.h"

namespace {
// A dialog as the layouts build one: bounds, then the client size, an edit, three buttons.
struct Dialogue {
    explicit Dialogue(bool avec_menu) {
        f = new TForm(nullptr);
        if (avec_menu) {
            auto* menu = new TMainMenu(f);
            auto* item = new TMenuItem(f);
            item->Caption = "Fichier";
            menu->Items->Add(item);
            f->Menu = menu;
        }
        f->SetBounds(0, 0, 799, 567);
        f->ClientWidth = 791;
        f->ClientHeight = 540;
        edit = new TEdit(f);
        edit->SetBounds(8, 40, 300, 24);
        panel = new TPanel(f);
        panel->SetBounds(8, 400, 700, 100);
        auto bouton = [this](TWinControl* parent, int left, int& clics) {
            auto* b = new TBitBtn(f);
            b->Parent = parent;
            b->SetBounds(left, 20, 100, 30);
            b->OnClick = [&clics](TObject*) { ++clics; };
            return b;
        };
        ok = bouton(panel, 8, ok_clics);
        ok->Default = true;
        annuler = bouton(panel, 120, annuler_clics);
        annuler->Kind = bkCancel;
        autre = bouton(panel, 240, autre_clics);
        autre->Caption = "Autre";
    }
    ~Dialogue() { delete f; }
    TForm* f;
    TEdit* edit;
    TPanel* panel;
    TBitBtn *ok, *annuler, *autre;
    int ok_clics = 0, annuler_clics = 0, autre_clics = 0;
};
} // namespace

TEST(DialogWindows, ClientSizeSetBeforeTheWindowIsShownIsTheSizeShown) {
    TTestServices services;
    for (bool avec_menu : {false, true}) {
        SCOPED_TRACE(avec_menu ? "with a menu bar" : "without a menu bar");
        Dialogue d(avec_menu);
        EXPECT_EQ(d.f->ClientWidth, 791);
        EXPECT_EQ(d.f->ClientHeight, 540);
        EXPECT_EQ(d.f->Width, 791) << "the window manager adds the frame";
        if (!avec_menu) {
            EXPECT_EQ(d.f->Height, 540);
        }
        montrer(d.f);
        EXPECT_EQ(d.f->ClientWidth, 791);
        EXPECT_EQ(d.f->ClientHeight, 540);
        EXPECT_EQ(d.f->Width, 791);
    }
}

TEST(DialogWindows, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    TTestServices services;
    enum Focus { EDIT, AUTRE };
    struct Cas {
        const char* nom;
        Focus focus;
        Qt::Key touche;
        Qt::KeyboardModifiers mods;
        std::function<void(Dialogue&)> avant;
        int ok, annuler, autre;
    };
    const Cas cas[] = {
        {"Enter in an edit", EDIT, Qt::Key_Return, Qt::NoModifier, nullptr, 1, 0, 0},
        {"keypad Enter in an edit", EDIT, Qt::Key_Enter, Qt::KeypadModifier, nullptr, 1, 0, 0},
        {"Esc in an edit", EDIT, Qt::Key_Escape, Qt::NoModifier, nullptr, 0, 1, 0},
        {"Enter on a button with the focus", AUTRE, Qt::Key_Return, Qt::NoModifier, nullptr, 0, 0, 1},
        {"Esc on a button with the focus", AUTRE, Qt::Key_Escape, Qt::NoModifier, nullptr, 0, 1, 0},
        {"Shift+Enter", EDIT, Qt::Key_Return, Qt::ShiftModifier, nullptr, 0, 0, 0},
        {"Enter with the default button disabled", EDIT, Qt::Key_Return, Qt::NoModifier,
         [](Dialogue& d) { d.ok->Enabled = false; }, 0, 0, 0},
        {"Esc with the buttons' panel hidden", EDIT, Qt::Key_Escape, Qt::NoModifier,
         [](Dialogue& d) { d.panel->Visible = false; }, 0, 0, 0},
        {"Enter after the default moved to another button", EDIT, Qt::Key_Return, Qt::NoModifier,
         [](Dialogue& d) {
             d.ok->Default = false;
             d.autre->Kind = bkOK;
         },
         0, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dialogue d(false);
        if (c.avant) c.avant(d);
        montrer(d.f);
        QWidget* cible = c.focus == EDIT ? d.edit->Widget() : d.autre->Widget();
        cible->setFocus();
        QTest::keyClick(cible, c.touche, c.mods);
        Application->ProcessMessages();
        EXPECT_EQ(d.ok_clics, c.ok);
        EXPECT_EQ(d.annuler_clics, c.annuler);
        EXPECT_EQ(d.autre_clics, c.autre);
    }
}

TEST(DialogWindows, ButtonKindsGiveDefaultAndCancel) {
    TTestServices services;
    TForm f(nullptr);
    struct Cas {
        TBitBtnKind kind;
        bool par_defaut, annulation;
    };
    for (const Cas& c : {Cas{bkOK, true, false}, Cas{bkYes, true, false}, Cas{bkCancel, false, true},
                         Cas{bkNo, false, true}, Cas{bkClose, false, false}}) {
        auto* b = new TBitBtn(&f);
        b->Kind = c.kind;
        EXPECT_EQ(b->Default, c.par_defaut) << c.kind;
        EXPECT_EQ(b->Cancel, c.annulation) << c.kind;
    }
}

// While a window stays on top (the analysis), the boxes and dialogs open over it, so above it, and
// the other windows shown meanwhile stay on top as well; the main window stays below. Without
// one, they open over the active window.
TEST(DialogWindows, BoxesAndWindowsOpenAboveAWindowThatStaysOnTop) {
    TForm* principale = new TForm(nullptr);
    TForm* dessus = new TForm(nullptr);
    TForm* autre = new TForm(nullptr);
    TForm* const avant = Application->MainForm;
    Application->MainForm = principale;
    dessus->FormStyle = fsStayOnTop;
    montrer(principale);
    struct Cas {
        const char* nom;
        std::function<void()> ouvrir;
    };
    const Cas cas[] = {
        {"message box", [] { RealServices().MessageBox("Impossible d'ouvrir ce fichier", "Erreur", MB_OK); }},
        {"file dialog",
         [] {
             TSaveDialog d(nullptr);
             RealServices().FileDialog(d);
         }},
        {"print dialog",
         [] {
             TPrintDialog d(nullptr);
             RealServices().PrintDialog(d);
         }},
    };
    auto au_dessus = [](TForm* f) { return bool(f->Widget()->windowFlags() & Qt::WindowStaysOnTopHint); };
    for (const bool analyse : {true, false}) {
        SCOPED_TRACE(analyse ? "a window stays on top" : "none stays on top");
        if (analyse) montrer(dessus);
        QApplication::setActiveWindow(principale->Widget());
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            QWidget* proprietaire = nullptr;
            QTimer::singleShot(0, [&] {
                QWidget* m = QApplication::activeModalWidget();
                proprietaire = m ? m->parentWidget() : nullptr;
                if (m) m->close();
            });
            c.ouvrir();
            EXPECT_EQ(proprietaire, analyse ? dessus->Widget() : principale->Widget());
        }
        autre->Show();
        EXPECT_EQ(au_dessus(autre), analyse);
        principale->Hide();
        principale->Show();
        EXPECT_FALSE(au_dessus(principale));
        EXPECT_EQ(autre->FormStyle, fsNormal);
        autre->Hide();
        dessus->Hide();
    }
    Application->MainForm = avant;
    delete autre;
    delete dessus;
    delete principale;
}

// Qt's print dialog opens its output file to try it when Print is pressed, and that open would
// wait for a reader of a FIFO for good: a name that stands and is neither a regular file nor a
// folder is refused over the dialog, which stays open. Any other name goes on to Qt's own check.
TEST(DialogWindows, PrintDialogRefusesAnOutputFileThatIsNoRegularFile) {
    TTestServices services;
    DossierTemporaire dossier;
    // As the reader, the guard lets a dialog that opens the FIFO go on, and tells it did.
    FifoGardee fifo(dossier / "fifo.pdf", FifoGardee::Joue::Lecteur);
    ::symlink((dossier / "fifo.pdf").c_str(), (dossier / "lien.pdf").c_str());
    const AnsiString sortie_avant = Printer()->OutputFileName;
    const QString fichier_qt_avant = Printer()->QtPrinter()->outputFileName();
    const QPrinter::OutputFormat format_avant = Printer()->QtPrinter()->outputFormat();
    struct Cas {
        const char* nom;
        std::string fichier;
        bool refuse;   // our box, the dialog stays open
        int boites_qt; // Qt's own boxes (a folder, an existing file to overwrite)
        bool confirme; // the dialog closes with Print
    };
    const Cas cas[] = {
        {"a FIFO", dossier / "fifo.pdf", true, 0, false},
        {"a link to a FIFO", dossier / "lien.pdf", true, 0, false},
        {"a device", "/dev/null", true, 0, false},
        {"a folder", dossier.path.string(), false, 1, false},
        {"a new file", dossier / "nouveau.pdf", false, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        services.boxes.clear();
        std::vector<std::string> boites_qt;
        // Qt's boxes open inside the click: answered from their own loop, with their Esc button.
        QTimer fermer_boites;
        QObject::connect(&fermer_boites, &QTimer::timeout, [&] {
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boites_qt.push_back(b->text().toStdString());
                b->close();
            }
        });
        fermer_boites.start(20);
        bool vu = false, reste_ouvert = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            vu = true;
            auto* imprimantes = d->findChild<QComboBox*>("printers");
            imprimantes->setCurrentIndex(imprimantes->count() - 1); // "Print to File (PDF)"
            d->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(c.fichier));
            auto* boutons = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            reste_ouvert = d->isVisible();
            if (reste_ouvert) d->reject();
        });
        TPrintDialog dialogue(nullptr);
        const bool confirme = RealServices().PrintDialog(dialogue);
        fermer_boites.stop();
        ASSERT_TRUE(vu);
        EXPECT_EQ(confirme, c.confirme);
        EXPECT_EQ(reste_ouvert, !c.confirme);
        EXPECT_EQ(boites_qt.size(), size_t(c.boites_qt));
        EXPECT_EQ(services.boxes.size(), c.refuse ? 1u : 0u);
        if (c.refuse && !services.boxes.empty()) {
            EXPECT_EQ(services.boxes[0].text, LibraryText(ltNoRegularFile, AnsiString(c.fichier)).str());
            EXPECT_EQ(services.boxes[0].flags, MB_OK | MB_ICONERROR);
        }
    }
    EXPECT_FALSE(fifo.ouverte()) << "the dialog opened the FIFO";
    Printer()->OutputFileName = sortie_avant;
    Printer()->QtPrinter()->setOutputFileName(fichier_qt_avant);
    Printer()->QtPrinter()->setOutputFormat(format_avant);
}

// A question box's Enter presses its first button, or its second when the flags say so (a
// question whose first answer loses something); Esc answers No.
TEST(DialogWindows, AQuestionBoxsEnterPressesTheButtonItsFlagsName) {
    const struct {
        int drapeaux;
        Qt::Key touche;
        int reponse;
    } cas[] = {
        {MB_YESNO | MB_ICONWARNING, Qt::Key_Return, IDYES},
        {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, Qt::Key_Escape, IDNO},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.drapeaux) + (c.touche == Qt::Key_Return ? " Enter" : " Esc"));
        bool vue = false;
        QTimer::singleShot(0, [&] {
            QWidget* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            vue = boite != nullptr;
            if (boite) QTest::keyClick(boite, c.touche);
        });
        EXPECT_EQ(RealServices().MessageBox("Quitter sans sauver ?", "Dalvor3D", c.drapeaux), c.reponse);
        EXPECT_TRUE(vue);
    }
}

TEST(QtLanguage, QtsOwnDialogsSpeakTheInterfaceLanguage) {
    struct Cas {
        const char* locale;
        const char* annuler;  // the Cancel button of message boxes and file dialogs
        const char* regarder; // the file dialog's folder line
    };
    const Cas cas[] = {
        {"fr", "Annuler", "Voir dans :"},      {"nl", "Annuleren", "Zoeken in:"},
        {"pt_BR", "Cancelar", "Procurar em:"}, {"es", "Cancelar", "Ver en:"},
        {"it", "Annulla", "Cerca in:"},        {"en", "Cancel", "Look in:"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.locale);
        SetQtLanguage(c.locale);
        EXPECT_EQ(QtLanguage(), c.locale);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.annuler);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.regarder);
    }
}
