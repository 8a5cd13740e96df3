// Text values, list files, file names and the file dialogs' folder rule.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "fixture.h"
#include "tests/commun/fifo_gardee.h"
#include "platform/qt_bridge.h"

namespace {
// Binary mode keeps "\r\n" and lone "\r" bytes as written, and the temporary stream closes at the
// end of the statement, so the file is whole before the next line reads it.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
} // namespace

TEST(AnsiStringTest, ConvertsToAndFromNumbersAndCStrings) {
    EXPECT_EQ(AnsiString(2050), "2050");
    EXPECT_EQ(IntToStr(-7) + "x", "-7x");
    // ToIntDef accepts a leading space but falls back to the default unless the rest is wholly a
    // number, so "12a" gives 3, not 12.
    EXPECT_EQ(AnsiString(" 1700").ToIntDef(3), 1700);
    EXPECT_EQ(AnsiString("abc").ToIntDef(3), 3);
    EXPECT_EQ(AnsiString("12a").ToIntDef(3), 3);
    AnsiString s = "Coups 1";
    EXPECT_EQ(s.SubString(1, 5), "Coups");
    // Pos and SubString count from 1: "1" is the seventh character of "Coups 1", and SubString(1,
    // 5) is "Coups".
    EXPECT_EQ(s.Pos("1"), 7);
    EXPECT_STREQ(s.c_str(), "Coups 1");
    EXPECT_EQ(AnsiString::Format("%2d.%s", 3, "12-18"), " 3.12-18");
}

TEST(Cp1252, AccentsRoundTripAndUnknownsBecomeQuestionMarks) {
    std::string utf8 = "Entraînement Règles Español €";
    std::string bytes = Utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "Entra\xEEnement R\xE8gles Espa\xF1ol \x80");
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
    // A character with no Windows-1252 byte becomes a single "?", not one per UTF-8 byte of it.
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
}

// A final line end adds no empty line: "a\r\nb\r\n" gives two lines, a lone "\r" also ends a line,
// "\r\n" alone is one empty line and an empty file has none.
TEST(StringList, ReadsEveryLineEndWithoutPhantomLine) {
    DossierTemporaire dir;
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
    };
    // Each case rewrites the same file and loads into a fresh list, so no line carries over from
    // the case before.
    for (const Case& c : cases) {
        write_bytes(dir / "l.dat", c.bytes);
        TStringList l;
        l.LoadFromFile(AnsiString(dir / "l.dat"));
        std::vector<std::string> got;
        for (int i = 0; i < l.Count; ++i) got.push_back(l[i].str());
        EXPECT_EQ(got, c.lines) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(StringList, StopsAtNulAndReadsWindows1252) {
    DossierTemporaire dir;
    // The explicit length keeps the bytes after the embedded NUL in the file; loading stops at
    // that NUL, so "garbage" never becomes a third line, and byte 0xE9 reads as "é".
    write_bytes(dir / "j.dat", std::string("Pradovel\r\nJos\xE9\r\n\0garbage\r\n", 27));
    TStringList l;
    l.LoadFromFile(AnsiString(dir / "j.dat"));
    ASSERT_EQ(l.Count, 2);
    EXPECT_EQ(l[1], "José");
    EXPECT_THROW(l.LoadFromFile(AnsiString(dir / "absent.dat")), EFOpenError);
    EXPECT_EQ(l.Count, 2) << "a failed load leaves the list as it was";
}

// Read to the end, a link to /dev/zero would fill the memory and a FIFO would wait for a writer
// for good: what is no regular file (a folder too), or longer than the bound, is refused at once
// with the layer's own error.
TEST(StringList, NoFileOrTooLongAFileIsRefusedAndTheLinesStay) {
    DossierTemporaire dir;
    ::mkdir((dir / "dossier.ouv").c_str(), 0777);
    ::symlink("/dev/zero", (dir / "zero.ouv").c_str());
    FifoGardee fifo(dir / "fifo.ouv");
    write_bytes(dir / "onze.ouv", "12-23 34-45");
    write_bytes(dir / "long.ouv", "");
    // Resizing writes no data but makes the file one byte longer than kListFileMaxBytes, so only
    // the size check can refuse it.
    std::filesystem::resize_file(dir / "long.ouv", kListFileMaxBytes + 1);
    TStringList l;
    // The list holds one line before the refused loads, so each one can be shown to leave it
    // unchanged.
    l.Add("Pradovel");
    for (const char* name : {"dossier.ouv", "zero.ouv", "fifo.ouv", "long.ouv"}) {
        EXPECT_THROW(l.LoadFromFile(AnsiString(dir / name)), EFOpenError) << name;
        EXPECT_EQ(l.Count, 1) << name;
    }
    // The second argument bounds the bytes read: the 11-byte file is refused at 10 and accepted at
    // 11, so a file exactly at the bound passes.
    EXPECT_THROW(l.LoadFromFile(AnsiString(dir / "onze.ouv"), 10), EFOpenError);
    l.LoadFromFile(AnsiString(dir / "onze.ouv"), 11);
    EXPECT_EQ(l[0], "12-23 34-45");
    EXPECT_FALSE(fifo.ouverte());
}

TEST(StringList, ListBoxItemsLoadAndIndex) {
    DossierTemporaire dir;
    write_bytes(dir / "p.dat", "2050\r\n1600\r\n");
    TForm* f = new TForm(nullptr);
    TListBox* lb = new TListBox(f);
    // "P.DAT" names the file written as "p.dat"; the load resolves the name without regard to
    // case.
    lb->Items->LoadFromFile(AnsiString(dir / "P.DAT"));
    EXPECT_EQ(lb->Items->Count, 2);
    lb->Items->Strings[0] = "2051";
    EXPECT_EQ(lb->Items->Strings[0], "2051");
    EXPECT_EQ(lb->Items->Strings[1], "1600");
    // Text ends every line with "\r\n", the last one included.
    EXPECT_EQ(lb->Items->Text, "2051\r\n1600\r\n");
    EXPECT_THROW(lb->Items->Strings[5], EStringListError);
    delete f;
}

TEST(FileNames, ResolvedWithoutCaseWithEitherSeparator) {
    DossierTemporaire dir;
    std::filesystem::create_directories(dir.path / "Images8s");
    write_bytes(dir / "Images8s/pv8_1.bmp", "x");
    std::filesystem::current_path(dir.path);
    struct {
        const char* asked;
        bool found;
    } cases[] = {{"Images8s/pv8_1.bmp", true},
                 {"images8S\\PV8_1.BMP", true},
                 {"IMAGES8S/pv8_1.bmp", true},
                 {"Images8s\\absent.bmp", false},
                 {".\\images8s\\pv8_1.bmp", true}};
    // Whatever case or separator is asked, the resolved name ends with the spelling on disk, the
    // 18 characters of "Images8s/pv8_1.bmp"; a leading ".\\" resolves too.
    for (auto& c : cases) {
        EXPECT_EQ(FileExists(c.asked), c.found) << c.asked;
        if (c.found) {
            std::string r = ResolveFileName(c.asked);
            EXPECT_EQ(r.substr(r.size() - 18), "Images8s/pv8_1.bmp");
        }
    }
    // A new file in a folder named in another case is created in the existing folder.
    write_bytes(ResolveFileName("IMAGES8S\\nouveau.txt"), "");
    EXPECT_TRUE(std::filesystem::exists(dir.path / "Images8s" / "nouveau.txt"));
    // SetCurrentDir resolves the folder's case as file names do.
    EXPECT_TRUE(SetCurrentDir("images8s"));
    EXPECT_EQ(std::filesystem::current_path(), dir.path / "Images8s");
}

TEST(FileNames, FolderScopeIsUndoneAlsoOnError) {
    DossierTemporaire dir;
    std::filesystem::create_directories(dir.path / "Sauve");
    std::filesystem::current_path(dir.path);
    try {
        // The scope restores the earlier folder when it is destroyed, so the throw below still
        // brings the current folder back to dir.path.
        TCurrentDirScope in("SAUVE");
        EXPECT_EQ(std::filesystem::current_path(), dir.path / "Sauve");
        throw EFOpenError("échec");
    } catch (const EFOpenError&) {
    }
    EXPECT_EQ(std::filesystem::current_path(), dir.path);
    // A scope that cannot enter its folder throws EFOpenError and leaves the current folder where
    // it was.
    EXPECT_THROW(TCurrentDirScope("absent"), EFOpenError);
    EXPECT_EQ(std::filesystem::current_path(), dir.path);
}

TEST(FileNames, FolderScopeEntersWhatItCanAndEndsWhereItIsTold) {
    DossierTemporaire dir;
    for (const char* d : {"Sauve", "Images1s"}) std::filesystem::create_directories(dir.path / d);
    std::filesystem::current_path(dir.path / "Images1s");
    try {
        TCurrentDirScope portee;
        // ReturnDir is the folder current when the scope was made, the one it goes back to unless
        // told otherwise.
        EXPECT_EQ(portee.ReturnDir(), AnsiString((dir.path / "Images1s").string()));
        // A failed TryEnter returns false and does not move; a later TryEnter resolves case as
        // well.
        EXPECT_FALSE(portee.TryEnter("../absent"));
        EXPECT_EQ(std::filesystem::current_path(), dir.path / "Images1s");
        EXPECT_TRUE(portee.TryEnter("../SAUVE"));
        EXPECT_EQ(std::filesystem::current_path(), dir.path / "Sauve");
        // ReturnTo changes where the scope ends, so after the throw the current folder is dir.path
        // rather than Images1s.
        portee.ReturnTo(dir.path.string());
        throw EFOpenError("échec");
    } catch (const EFOpenError&) {
    }
    EXPECT_EQ(std::filesystem::current_path(), dir.path);
}

TEST(FileDialogs, ConfirmedDialogLeavesCurrentFolderAtTheChosenFile) {
    TTestServices services;
    DossierTemporaire dir;
    std::filesystem::create_directories(dir.path / "Parametres");
    std::filesystem::current_path(dir.path);
    TForm* f = new TForm(nullptr);
    TSaveDialog* d = new TSaveDialog(f);
    d->Filter = "parameters (*.par)|*.PAR| ";
    d->DefaultExt = "par";
    d->InitialDir = "parametres";
    // Execute takes the queued answers in order: a name first, then nullopt for a cancel.
    services.file_answers.push_back(std::string("essai")); // typed in the folder it opened in
    services.file_answers.push_back(std::nullopt);         // then the user cancels
    ASSERT_TRUE(d->Execute());
    // "essai" gains DefaultExt and is placed in InitialDir, resolved from "parametres" to the
    // folder "Parametres" on disk.
    EXPECT_EQ(std::string(d->FileName.c_str()), (dir.path / "Parametres" / "essai.par").string());
    EXPECT_EQ(std::filesystem::current_path(), dir.path / "Parametres");
    std::filesystem::current_path(dir.path);
    EXPECT_FALSE(d->Execute());
    EXPECT_EQ(std::filesystem::current_path(), dir.path) << "a cancelled dialog changes nothing";
    // The filter reaches the dialog service as written, trailing " " included.
    EXPECT_EQ(services.dialog_filters[0], "parameters (*.par)|*.PAR| ");
    delete f;
}

TEST(FileDialogs, FiltersMatchBothCases) {
    // Each description and pattern pair becomes one Qt filter whose pattern appears in both lower
    // and upper case; the trailing " " entry yields no filter.
    QStringList q = QtNameFilters("Fichiers texte (*.txt)|*.TXT|Fichiers doc (*.doc)|*.DOC| ");
    EXPECT_EQ(q, (QStringList{"Fichiers texte (*.txt *.TXT)", "Fichiers doc (*.doc *.DOC)"}));
    EXPECT_EQ(QtNameFilters("bitmap|*.bmp"), QStringList{"bitmap (*.bmp *.BMP)"});
}
