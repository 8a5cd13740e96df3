// The loop driver, the services and printing.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include <sys/stat.h>

#include "fixture.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/fifo_gardee.h"

namespace {
// A game loop shaped like the program's: passes that let messages run and unwind on request.
struct Jeu {
    int depth = 0, deepest = 0, games = 0;
    void boucle() {
        ++depth;
        deepest = std::max(deepest, depth);
        ++games;
        while (LoopDriver.Pass()) {
            Application->ProcessMessages();
            if (LoopDriver.UnwindRequested()) break;
        }
        --depth;
    }
};

class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        LoopDriver.Reset();
        LoopDriver.SetTestMode(2000);
        f = new TFenetreEssai(nullptr);
        montrer(f);
    }
    void TearDown() override {
        Application->SetProcessMessagesHook(nullptr);
        LoopDriver.SetTestMode(0);
        LoopDriver.Reset();
        delete f;
    }
    TTestServices services;
    TFenetreEssai* f = nullptr;
    Jeu jeu;
};
} // namespace

TEST_F(Driver, HandlersThatRestartTheGameNeverGrowTheStack) {
    // The button starts a new game from inside the running one; the menu item quits.
    f->Button1->OnClick = [&](TObject*) { LoopDriver.RequestRestart([&] { jeu.boucle(); }); };
    f->Nouveau1->OnClick = [&](TObject*) { LoopDriver.Exit(0); };
    Application->SetProcessMessagesHook([&](long n) {
        if (n % 10 == 0 && n <= 50) QTest::mouseClick(f->Button1->Widget(), Qt::LeftButton);
        if (n == 75) f->Nouveau1->Action()->trigger();
    });
    LoopDriver.RequestRestart([&] { jeu.boucle(); });
    EXPECT_EQ(LoopDriver.Run(), 0);
    EXPECT_EQ(LoopDriver.RecordedExit(), 0);
    EXPECT_EQ(jeu.games, 6);
    EXPECT_EQ(jeu.deepest, 1);
    EXPECT_FALSE(LoopDriver.BudgetSpent());
}

TEST_F(Driver, PassBudgetEndsALoopThatNeverStops) {
    LoopDriver.RequestRestart([&] { jeu.boucle(); });
    LoopDriver.Run();
    EXPECT_TRUE(LoopDriver.BudgetSpent());
    EXPECT_FALSE(LoopDriver.RecordedExit().has_value());
    EXPECT_EQ(jeu.depth, 0);
}

TEST_F(Driver, ClosingTheMainWindowUnwindsTheGameLoop) {
    Application->MainForm = f;
    Application->SetProcessMessagesHook([&](long n) {
        if (n == 5) f->Close();
    });
    LoopDriver.RequestRestart([&] { jeu.boucle(); });
    EXPECT_EQ(LoopDriver.Run(), 0);
    EXPECT_TRUE(Application->Terminated);
    EXPECT_FALSE(LoopDriver.BudgetSpent());
    Application->MainForm = nullptr;
}

TEST_F(Driver, ExceptionEscapingAnEntryIsShownAndTheDriverGoesOn) {
    f->Nouveau1->OnClick = [&](TObject*) { LoopDriver.Exit(0); };
    LoopDriver.RequestRestart([&] {
        QTimer::singleShot(0, [&] { f->Nouveau1->Action()->trigger(); }); // the user's next action
        throw EFOpenError("hashkey73.dat");
    });
    LoopDriver.Run();
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].text, "hashkey73.dat");
    EXPECT_EQ(LoopDriver.RecordedExit(), 0);
}

// A loop with nothing to do sleeps until an event comes and runs it; in test mode it never sleeps,
// so that a pass budget counts passes. Each wait is one ProcessMessages call for the hook.
TEST_F(Driver, AnIdleWaitEndsWithTheFirstEventAndNeverInTestMode) {
    struct Cas {
        const char* quand;
        long budget;
        std::function<void(QObject* contexte, bool& vu)> preparer;
        bool vu;
    };
    const Cas cas[] = {
        {"an event to come", 0,
         [](QObject* c, bool& vu) { QTimer::singleShot(100, c, [&vu] { vu = true; }); }, true},
        {"an event already posted", 0,
         [](QObject* c, bool& vu) {
             QMetaObject::invokeMethod(
                 c, [&vu] { vu = true; }, Qt::QueuedConnection);
         },
         true},
        {"nothing, in test mode", 2000, [](QObject*, bool&) {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quand);
        LoopDriver.SetTestMode(c.budget);
        Application->ProcessMessages();
        QObject contexte;
        bool vu = false, garde = false;
        // Ends a wait that would last for good.
        QTimer::singleShot(10000, &contexte, [&garde] { garde = true; });
        c.preparer(&contexte, vu);
        const long appels = Application->ProcessMessagesCalls();
        Application->WaitAndProcessMessages();
        EXPECT_EQ(vu, c.vu);
        EXPECT_FALSE(garde);
        EXPECT_EQ(Application->ProcessMessagesCalls(), appels + 1);
    }
}

TEST(Services, TestDoublesRecordAndTheTickAdvances) {
    TTestServices services;
    unsigned t0 = GetTickCount();
    EXPECT_EQ(GetTickCount() - t0, services.tick_step);
    PlaySoundFileAndWait("gagne.wav");
    OpenTextViewer("Problemes\\p1.damt");
    EXPECT_EQ(services.waited_sounds, std::vector<std::string>{"gagne.wav"});
    EXPECT_EQ(services.viewed_files, std::vector<std::string>{"Problemes\\p1.damt"});
    services.box_answers.push_back(IDNO);
    EXPECT_EQ(Application->MessageBox("Proposer nul ?", "Dalvor3D", MB_YESNO), IDNO);
    EXPECT_EQ(Application->MessageBox("Erreur", "Erreur", MB_OK), IDOK);
}

TEST(Services, HelpOpensThePageOfTheHelpFileAndReportsAMissingOne) {
    DossierTemporaire dir;
    std::filesystem::current_path(dir.path);
    std::ofstream(dir / "dalvor.HTML") << "<html><body><h1>Sommaire</h1></body></html>";
    {
        TTestServices services;
        Application->HelpFile = "Dalvor.hlp";
        EXPECT_TRUE(Application->HelpCommand(HELP_CONTENTS, 0));
        ASSERT_EQ(services.help_pages.size(), 1u);
        EXPECT_EQ(services.help_pages[0], (dir.path / "dalvor.HTML").string());
    }
    auto viewer = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w)) return b;
        return static_cast<QTextBrowser*>(nullptr);
    };
    RealServices().ShowHelp(AnsiString(dir / "dalvor.HTML"));
    ASSERT_TRUE(viewer());
    EXPECT_TRUE(viewer()->toPlainText().contains("Sommaire"));
    {
        // The browser would wait on a FIFO for good, and lays out a page of any length whole: a
        // page there that it cannot read is told from a missing one.
        FifoGardee fifo(dir / "Vovadaz_e.html");
        const std::string debut = "<html><body><h1>Borne</h1>";
        std::ofstream(dir / "Dalvor_e.html") << debut << std::string(kHelpPageMaxBytes - debut.size(), ' ');
        std::ofstream(dir / "Dalvor_p.html")
            << debut << std::string(kHelpPageMaxBytes + 1 - debut.size(), ' ');
        struct Cas {
            const char* page;
            std::string texte;
        };
        for (const Cas& c :
             {Cas{"Vovadaz_nl.html", "Aide\nPage d'aide introuvable : " + dir / "Vovadaz_nl.html"},
              Cas{"Vovadaz_e.html", "Aide\nPage d'aide illisible : " + dir / "Vovadaz_e.html"},
              Cas{"Dalvor_e.html", "Borne"},
              Cas{"Dalvor_p.html", "Aide\nPage d'aide illisible : " + dir / "Dalvor_p.html"}}) {
            SCOPED_TRACE(c.page);
            RealServices().ShowHelp(AnsiString(dir / c.page));
            EXPECT_EQ(viewer()->toPlainText().trimmed().toStdString(), c.texte);
        }
        EXPECT_FALSE(fifo.ouverte());
    }
    EXPECT_TRUE(viewer()->isVisible());
    RealServices().ShowHelp("");
    EXPECT_FALSE(viewer()->isVisible());
    // Esc closes it, as it closes the text viewer; Shift+Esc is no Esc.
    RealServices().ShowHelp(AnsiString(dir / "dalvor.HTML"));
    QTest::keyClick(viewer(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(viewer()->isVisible());
    QTest::keyClick(viewer(), Qt::Key_Escape);
    EXPECT_FALSE(viewer()->isVisible());
    RealServices().PlaySoundAndWait("absent.wav"); // silent at once, without a device or a file
    Application->HelpFile = "";
}

// What a help page names, its pictures, style sheets and linked pages, is read as the page is: a
// FIFO, a link to /dev/zero, a file too long or none at all shows as missing, and the pictures of
// one page take a bounded memory in all, counted decoded (a small file may hold a large picture).
// The page stands in the current folder, as the program's pages do: Qt itself would load a
// picture it was given none for by its bare name from there.
TEST(Services, HelpPagePicturesStyleSheetsAndLinksAreReadLikeThePage) {
    DossierTemporaire dir;
    dir.rendre_courant();
    QImage petite(3, 2, QImage::Format_RGB32);
    petite.fill(Qt::red);
    ASSERT_TRUE(petite.save(QString::fromStdString(dir / "petite.png")));
    QImage grande(2048, 2048, QImage::Format_RGB32);
    grande.fill(Qt::blue);
    ASSERT_TRUE(grande.save(QString::fromStdString(dir / "grande.png")));
    const int grandes = int(kHelpResourcesMaxBytes / size_t(grande.sizeInBytes())) + 1;
    std::string images;
    for (int i = 0; i < grandes; ++i) {
        const std::string nom = "grande" + std::to_string(i) + ".png";
        std::filesystem::create_symlink(dir / "grande.png", dir / nom);
        images += "<img src=\"" + nom + "\">";
    }
    FifoGardee fifo_image(dir / "fifo.png"), fifo_style(dir / "fifo.css"), fifo_page(dir / "fifo.html");
    for (const char* nom : {"zero.png", "zero.css", "zero.html"})
        std::filesystem::create_symlink("/dev/zero", dir / nom);
    std::ofstream(dir / "longue.html");
    std::filesystem::resize_file(dir / "longue.html", kHelpPageMaxBytes + 1);
    std::ofstream(dir / "page.html")
        << "<html><head><link rel=\"stylesheet\" href=\"fifo.css\">"
           "<link rel=\"stylesheet\" href=\"zero.css\"></head><body><h1>Sommaire</h1>"
           "<img src=\"PETITE.png\"><img src=\"fifo.png\"><img src=\"zero.png\"><img src=\"absente.png\">"
        << images << "<a href=\"fifo.html\">lien</a></body></html>";
    std::filesystem::create_directories(dir.path / "sous");
    std::ofstream(dir / "sous/suite.html")
        << "<html><body><h1>Suite</h1><img src=\"../petite.png\"></body></html>";
    RealServices().ShowHelp(AnsiString(dir / "page.html"));
    QTextBrowser* viewer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w)) viewer = b;
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->toPlainText().trimmed().left(8), "Sommaire");
    // Each picture at the size the page lays it out, as the viewer draws it.
    auto tailles = [&] {
        std::map<std::string, QSize> t;
        QTextDocument* page = viewer->document();
        QTextObjectInterface* images = page->documentLayout()->handlerForObject(QTextFormat::ImageObject);
        for (QTextBlock b = page->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isImageFormat())
                    t[f.fragment().charFormat().toImageFormat().name().toStdString()] =
                        images->intrinsicSize(page, f.fragment().position(), f.fragment().charFormat())
                            .toSize();
        return t;
    };
    const auto montrees = tailles();
    EXPECT_EQ(montrees.at("PETITE.png"), QSize(3, 2));
    // What is missing shows one small stand-in.
    const QSize manque = montrees.at("absente.png");
    EXPECT_FALSE(manque.isEmpty());
    EXPECT_LT(manque.width(), 32);
    for (const char* nom : {"fifo.png", "zero.png"}) EXPECT_EQ(montrees.at(nom), manque) << nom;
    // The first large pictures show, up to the budget; the rest are missing.
    size_t memoire = 0;
    for (int i = 0; i < grandes; ++i)
        if (montrees.at("grande" + std::to_string(i) + ".png") == grande.size())
            memoire += size_t(grande.sizeInBytes());
    EXPECT_GT(memoire, 0u);
    EXPECT_LE(memoire, kHelpResourcesMaxBytes);
    EXPECT_EQ(montrees.at("grande" + std::to_string(grandes - 1) + ".png"), manque);
    struct Cas {
        const char* page;
        const char* texte;
    };
    for (const Cas& c :
         {Cas{"fifo.html", "Page d'aide illisible : "}, Cas{"zero.html", "Page d'aide illisible : "},
          Cas{"longue.html", "Page d'aide illisible : "},
          Cas{"absente.html", "Page d'aide introuvable : "}}) {
        SCOPED_TRACE(c.page);
        viewer->setSource(QUrl(c.page)); // as a click on a link to it
        EXPECT_EQ(viewer->toPlainText().trimmed().toStdString(), "Aide\n" + (c.texte + dir / c.page));
        viewer->backward();
        EXPECT_EQ(viewer->toPlainText().trimmed().left(8), "Sommaire");
    }
    // A page that can be read shows with what it names, as the first one.
    viewer->setSource(QUrl("sous/suite.html"));
    EXPECT_EQ(viewer->toPlainText().trimmed().left(5), "Suite");
    EXPECT_EQ(tailles().at("../petite.png"), QSize(3, 2));
    EXPECT_FALSE(fifo_image.ouverte());
    EXPECT_FALSE(fifo_style.ouverte());
    EXPECT_FALSE(fifo_page.ouverte());
    RealServices().ShowHelp("");
}

TEST(Services, TextViewerShowsTheFileReadOnlyInAWindowOfItsOwn) {
    DossierTemporaire dir;
    std::ofstream(dir / "pb01.damt", std::ios::binary)
        << "Probl\xE8me 1\r\nLes blancs jouent et gagnent.\r\n";
    std::ofstream(dir / "utf8.txt", std::ios::binary) << "Problème 2\n";
    ::symlink("/dev/zero", (dir / "zero.damt").c_str());
    FifoGardee fifo(dir / "fifo.damt");
    std::ofstream(dir / "long.damt");
    std::filesystem::resize_file(dir / "long.damt", kTextViewerMaxBytes + 1);
    // Lines beyond the limit reach the view in pieces, cut between characters: a cut at "é"
    // takes it whole, one at a character outside the 16-bit range keeps its pair of halves.
    const std::string pleine(kTextViewerLineMax, 'a'), presque(kTextViewerLineMax - 1, 'a');
    std::string chiffres;
    for (int i = 0; i < 2 * kTextViewerLineMax + 100; ++i) chiffres += char('0' + i % 10);
    std::ofstream(dir / "pleine.damt", std::ios::binary) << pleine << "\nfin";
    std::ofstream(dir / "coupee.damt", std::ios::binary) << chiffres << "\nfin\n";
    std::ofstream(dir / "accents.damt", std::ios::binary) << presque << "é" << presque << "😀z\n";
    auto viewer = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t;
        return static_cast<QPlainTextEdit*>(nullptr);
    };
    struct Cas {
        std::string fichier, texte;
    };
    for (const Cas& c :
         {Cas{dir / "pb01.damt", "Problème 1\nLes blancs jouent et gagnent.\n"},
          Cas{dir / "utf8.txt", "Problème 2\n"}, Cas{dir / "pleine.damt", pleine + "\nfin"},
          Cas{dir / "coupee.damt", chiffres.substr(0, kTextViewerLineMax) + "\n" +
                                       chiffres.substr(kTextViewerLineMax, kTextViewerLineMax) + "\n" +
                                       chiffres.substr(2 * kTextViewerLineMax) + "\nfin\n"},
          Cas{dir / "accents.damt", presque + "é\n" + presque + "😀\nz\n"},
          Cas{dir / "absent.damt", "Fichier introuvable : " + dir / "absent.damt"},
          Cas{dir / "zero.damt", "Fichier illisible : " + dir / "zero.damt"},
          Cas{dir / "fifo.damt", "Fichier illisible : " + dir / "fifo.damt"},
          Cas{dir / "long.damt", "Fichier illisible : " + dir / "long.damt"}}) {
        SCOPED_TRACE(c.fichier);
        RealServices().OpenTextViewer(AnsiString(c.fichier));
        ASSERT_TRUE(viewer());
        EXPECT_TRUE(viewer()->isVisible());
        EXPECT_TRUE(viewer()->isReadOnly());
        EXPECT_EQ(viewer()->toPlainText().toStdString(), c.texte);
        EXPECT_TRUE(viewer()->windowTitle().endsWith(
            QString::fromStdString(std::filesystem::path(c.fichier).filename())));
    }
    // Esc closes it, as it closes a dialog; Shift+Esc is no Esc.
    QTest::keyClick(viewer(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(viewer()->isVisible());
    QTest::keyClick(viewer(), Qt::Key_Escape);
    EXPECT_FALSE(viewer()->isVisible());
    EXPECT_FALSE(fifo.ouverte());
}

// The viewers open afresh where the boxes and dialogs do: centred over the main window, and
// inside the screen where the main window stands near its edge.
TEST(Services, ViewersOpenOverTheMainWindow) {
    DossierTemporaire dir;
    std::ofstream(dir / "page.html") << "<html><body><p>Page</p></body></html>";
    std::ofstream(dir / "note.damt") << "Note\r\n";
    auto fenetre = [](auto* sorte) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<decltype(sorte)>(w)) return w;
        return nullptr;
    };
    const struct {
        const char* nom;
        std::function<QWidget*()> ouvrir;
    } visionneuses[] = {{"help",
                         [&] {
                             RealServices().ShowHelp(AnsiString(dir / "page.html"));
                             return fenetre(static_cast<QTextBrowser*>(nullptr));
                         }},
                        {"text", [&] {
                             RealServices().OpenTextViewer(AnsiString(dir / "note.damt"));
                             return fenetre(static_cast<QPlainTextEdit*>(nullptr));
                         }}};
    TForm* principale = new TForm(nullptr);
    TForm* const avant = Application->MainForm;
    Application->MainForm = principale;
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // One main window in the middle of the screen, one at its bottom right.
    const QRect places[] = {QRect(ecran.center() - QPoint(300, 250), QSize(600, 500)),
                            QRect(ecran.bottomRight() - QPoint(279, 199), QSize(280, 200))};
    for (const QRect& place : places) {
        principale->SetBounds(place.x(), place.y(), place.width(), place.height());
        montrer(principale);
        for (const auto& v : visionneuses) {
            SCOPED_TRACE(std::string(v.nom) + (&place == places ? " in the middle" : " at the edge"));
            QWidget* w = v.ouvrir();
            ASSERT_NE(w, nullptr);
            const QRect g = w->frameGeometry();
            EXPECT_TRUE(ecran.contains(g)) << g.x() << "," << g.y();
            if (&place == places) {
                EXPECT_LE((g.center() - principale->Widget()->frameGeometry().center()).manhattanLength(), 1)
                    << g.x() << "," << g.y();
            }
            w->close();
        }
    }
    RealServices().ShowHelp("");
    Application->MainForm = avant;
    delete principale;
}

// A PDF takes its name's place only once it is whole: a document the disk cannot hold leaves the
// earlier file as it was and no temporary beside it; a whole one replaces it and keeps its mode,
// a new one gets the usual mode.
TEST(Printing, APdfTakesThePlaceOfItsNameOnlyWhole) {
    TTestServices services;
    DossierTemporaire dir;
    const std::string pdf = dir / "rapport.pdf";
    { std::ofstream(pdf) << "ancien"; }
    ::chmod(pdf.c_str(), 0640);
    TPrinter* p = Printer();
    auto imprimer = [&] {
        p->OutputFileName = AnsiString(pdf);
        p->BeginDoc();
        for (int i = 0; i < 40; ++i)
            p->Canvas->TextOut(1, 200 + 150 * i, " 1 Blanc: joué : 48-42; score : -65");
        return p->EndDoc();
    };
    auto lire = [&] {
        std::ifstream f(pdf, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    auto fichiers = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path),
                             std::filesystem::directory_iterator());
    };
    auto mode = [&] {
        struct stat st {};
        ::stat(pdf.c_str(), &st);
        return st.st_mode & 07777;
    };
    bool imprime = true;
    {
        DisquePlein plein;
        imprime = imprimer();
    }
    EXPECT_FALSE(imprime);
    EXPECT_FALSE(p->Printing);
    EXPECT_TRUE(lire() == "ancien") << "the earlier file was replaced";
    EXPECT_EQ(fichiers(), 1);

    EXPECT_TRUE(imprimer());
    EXPECT_EQ(lire().substr(0, 4), "%PDF");
    EXPECT_EQ(mode(), 0640u);
    EXPECT_EQ(fichiers(), 1);
    // The print dialog offers the name chosen, not the temporary's.
    EXPECT_EQ(p->QtPrinter()->outputFileName().toStdString(), pdf);

    std::filesystem::remove(pdf);
    const mode_t masque = ::umask(022);
    EXPECT_TRUE(imprimer());
    ::umask(masque);
    EXPECT_EQ(mode(), 0644u);
}

// A print takes its time: what stands in the PDF's place when the document ends decides, as for
// any other save. A file turned read-only meanwhile, or a FIFO or a folder put there, is kept, the
// document fails and no temporary stays.
TEST(Printing, WhatStandsInThePdfsPlaceAtItsEndIsKeptWhenItMayNotBeReplaced) {
    TTestServices services;
    DossierTemporaire dir;
    const std::string pdf = dir / "rapport.pdf";
    struct Cas {
        const char* nom;
        std::function<void()> changer;
        std::filesystem::file_type type;
    };
    const Cas cas[] = {
        {"read-only", [&] { ::chmod(pdf.c_str(), 0444); }, std::filesystem::file_type::regular},
        {"fifo", [&] { std::filesystem::remove(pdf), ::mkfifo(pdf.c_str(), 0644); },
         std::filesystem::file_type::fifo},
        {"folder", [&] { std::filesystem::remove(pdf), std::filesystem::create_directory(pdf); },
         std::filesystem::file_type::directory},
    };
    TPrinter* p = Printer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        { std::ofstream(pdf) << "ancien"; }
        p->OutputFileName = AnsiString(pdf);
        p->BeginDoc();
        p->Canvas->TextOut(1, 200, "1. 48-42 19-24");
        c.changer();
        EXPECT_FALSE(p->EndDoc());
        EXPECT_EQ(std::filesystem::symlink_status(pdf).type(), c.type);
        if (c.type == std::filesystem::file_type::regular) {
            std::ifstream f(pdf);
            EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()) ==
                        "ancien")
                << "the file was replaced";
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                                std::filesystem::directory_iterator()),
                  1);
        ::chmod(pdf.c_str(), 0644);
        std::filesystem::remove(pdf);
    }
}

// Every writer of the layer replaces the file that a symbolic link names, the link staying, and
// takes a name as long as the system does, new or standing; no temporary stays behind.
TEST(Writers, WriteThroughALinkAndToTheLongestNames) {
    TTestServices services;
    DossierTemporaire dir;
    const std::filesystem::path ailleurs = dir.path / "ailleurs";
    std::filesystem::create_directories(ailleurs);
    TBitmap image;
    image.SetSize(2, 2);
    struct Ecrivain {
        const char* nom;
        std::string ext;
        std::function<bool(const std::string&)> ecrire;
        std::string debut;
    };
    const Ecrivain ecrivains[] = {
        {"picture", ".bmp", [&](const std::string& f) { return image.SaveToFile(AnsiString(f)), true; },
         "BM"},
        {"pdf", ".pdf",
         [&](const std::string& f) {
             Printer()->OutputFileName = AnsiString(f);
             Printer()->BeginDoc();
             Printer()->Canvas->TextOut(1, 200, "1. 48-42 19-24");
             return Printer()->EndDoc();
         },
         "%PDF"},
    };
    auto lire = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    auto noms = [](const std::filesystem::path& d) {
        std::set<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(d)) n.insert(e.path().filename().string());
        return n;
    };
    for (const Ecrivain& e : ecrivains) {
        SCOPED_TRACE(e.nom);
        auto ecrire = [&](const std::string& f) {
            try {
                return e.ecrire(f);
            } catch (const std::exception& x) {
                ADD_FAILURE() << x.what();
                return false;
            }
        };
        std::ofstream(ailleurs / ("cible" + e.ext)) << "ancien";
        std::filesystem::create_symlink(ailleurs / ("cible" + e.ext), dir.path / ("lien" + e.ext));
        std::set<std::string> attendus{"ailleurs", "lien" + e.ext};
        EXPECT_TRUE(ecrire(dir / ("lien" + e.ext)));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path / ("lien" + e.ext)));
        EXPECT_EQ(lire(ailleurs / ("cible" + e.ext)).substr(0, e.debut.size()), e.debut);
        for (size_t longueur : {249u, 255u}) {
            const std::string nom = std::string(longueur - e.ext.size(), 'n') + e.ext;
            attendus.insert(nom);
            for (const char* etat : {"new", "standing"}) {
                SCOPED_TRACE(std::to_string(longueur) + " bytes, " + etat);
                EXPECT_TRUE(ecrire(dir / nom));
                EXPECT_EQ(lire(dir.path / nom).substr(0, e.debut.size()), e.debut);
            }
        }
        EXPECT_EQ(noms(dir.path), attendus);
        EXPECT_EQ(noms(ailleurs), std::set<std::string>{"cible" + e.ext});
        for (const std::string& n : attendus)
            if (n != "ailleurs") std::filesystem::remove(dir.path / n);
        std::filesystem::remove(ailleurs / ("cible" + e.ext));
    }
}

TEST(Printing, PrintsPagesToAPdfAtTheFontResolutionAsked) {
    TTestServices services;
    DossierTemporaire dir;
    services.print_file = dir / "coups.pdf";
    TForm* f = new TForm(nullptr);
    TPrintDialog* pd = new TPrintDialog(f);
    ASSERT_TRUE(pd->Execute());
    TPrinter* p = Printer();
    p->BeginDoc();
    p->Canvas->Font->PixelsPerInch = 400;
    int h = p->Canvas->TextHeight("String Grid Printout");
    p->Canvas->Font->PixelsPerInch = 96;
    EXPECT_GT(h, p->Canvas->TextHeight("String Grid Printout") * 3);
    p->Canvas->Font->PixelsPerInch = 400;
    EXPECT_GT(p->PageHeight / h, 10);
    p->Canvas->TextOut(1, h + 150, " 1.32-28 19-23");
    p->NewPage();
    p->Canvas->TextOut(1, h + 150, "21.43-38");
    EXPECT_EQ(p->PageNumber, 2);
    p->EndDoc();
    EXPECT_FALSE(p->Printing);
    std::ifstream pdf(dir / "coups.pdf", std::ios::binary);
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    services.print_answer = false;
    EXPECT_FALSE(pd->Execute());
    delete f;
}
