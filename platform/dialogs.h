// File and print dialogs, the printer and message boxes.
#pragma once
#include <memory>
#include <string>

#include "platform/classes.h"
#include "platform/graphics.h"

class QPrinter;
class QPainter;

enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofFileMustExist,
    ofPathMustExist
};
using TOpenOptions = Set<TOpenOption>;

// Filters read "desc|*.EXT|desc2|*.EXT2| " and match either case. A confirmed dialog leaves the
// current folder at the chosen file's folder; a cancelled one changes nothing. The save dialog
// never asks before replacing a file; the open dialog accepts the name of a file that does not
// exist. FileName comes back as a full path, with DefaultExt added when the name has none.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);
    Property<AnsiString> Filter;
    Property<int> FilterIndex; // 1-based
    Property<AnsiString> DefaultExt;
    Property<AnsiString> FileName;
    Property<AnsiString> InitialDir;
    Property<AnsiString> Title;
    TOpenOptions Options;
    virtual bool Execute();
    virtual bool IsSave() const { return false; }

private:
    AnsiString filter_, default_ext_, file_name_, initial_dir_, title_;
    int filter_index_ = 1;
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;
    bool IsSave() const override { return true; }
};

class TPrintDialog : public TComponent {
public:
    explicit TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}
    bool Execute(); // configures Printer() when confirmed
    int Copies = 1;
};

// Pages in the printer's pixels. The canvas font's PixelsPerInch starts at the resolution.
// A PDF file is written beside its name and takes its place only when it is complete, through
// the engine's safe files as every other writer: a document that fails (a full disk) leaves an
// earlier file of that name as it was, and so does a file that turned read-only, or a folder or a
// FIFO put in its place, while the document was printed.
class TPrinter : public TObject {
public:
    TPrinter();
    ~TPrinter() override;
    void BeginDoc(); // throws EPrinter when no page can be opened
    bool EndDoc();   // false when the document could not be written whole
    void NewPage();
    void Abort();
    TCanvas* Canvas;
    Property<int> PageWidth;  // read-only
    Property<int> PageHeight; // read-only
    Property<int> PageNumber; // read-only, from 1
    Property<bool> Printing;  // read-only
    AnsiString Title;
    // Where the document goes: empty for the system's default printer, or a PDF file (tests,
    // "print to file" in the dialog).
    AnsiString OutputFileName;
    QPrinter* QtPrinter() const { return printer_.get(); }

private:
    // Ends the painting; false when the painter could not finish the document.
    bool EndPainter();
    // Gives the printer its file's own name back; with `keep`, the temporary replaces the file.
    bool FinishFile(bool keep);
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TCanvas> canvas_;
    int page_ = 0;
    // The PDF named, the file it replaces (the one a link names) and the one being written.
    std::string file_, replaced_, temporary_;
};
TPrinter* Printer();

// Message boxes (the platform's flags and answers).
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
              MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
              MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
              MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100; // the button Enter presses
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
