// The application object, the exception barrier, the services with their test doubles and the
// loop driver.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/classes.h"

class TForm;
class TOpenDialog;
class TPrintDialog;
class QApplication;

constexpr int HELP_CONTEXT = 0x1, HELP_QUIT = 0x2, HELP_CONTENTS = 0x3, HELP_FINDER = 0xB;

// Runs one event handler: the layer's exceptions (and any other) are caught and shown in a
// message box, the rest of the handler is skipped and nothing reaches Qt's event loop.
void Dispatch(const std::function<void()>& handler);

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    Property<AnsiString> Title;
    Property<AnsiString> HelpFile;
    TForm* MainForm = nullptr; // the first form created
    bool Terminated = false;

    // Application->CreateForm(Form1): creates the window with the application as owner.
    template <class F> void CreateForm(F*& ref) {
        ref = new F(this);
        if (!MainForm) MainForm = ref;
    }
    // Shows the main window and runs the loop driver until the program ends; returns the exit code.
    int Run();
    void Initialize() {}
    // Runs every pending event and returns; re-entrant. Callers then check
    // LoopDriver.UnwindRequested() and return at once when it is set.
    void ProcessMessages();
    // Waits for at least one event and runs what is pending.
    void HandleMessage();
    // ProcessMessages that leaves user input (mouse, keys) queued until the next ProcessMessages:
    // repaints and timers run, commands wait. Calls the hook like ProcessMessages.
    void ProcessMessagesExceptInput();
    // ProcessMessages that first waits for an event when none is pending, for a loop that has
    // nothing to do until one comes (a timer's tick is one); at most `timeoutMs` when it is
    // positive, no wait when it is 0. Test mode never waits.
    void WaitAndProcessMessages(int timeoutMs = -1);
    void Terminate(); // ends Run; every message loop unwinds
    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags); // MB_*, returns ID*
    void ShowException(const std::exception& e);
    // Opens the help viewer on the page of HelpFile (HELP_CONTENTS) or closes it (HELP_QUIT).
    bool HelpCommand(int command, long data);
    // Turns an open help viewer to the page of `file`, which becomes the help file; with the viewer
    // closed, or that file in force already, nothing changes (its page is not read again).
    void SwitchHelpFile(const AnsiString& file);

    // Called at the start of every ProcessMessages with its number (1, 2, ...) since the hook
    // was set: tests inject user actions here.
    void SetProcessMessagesHook(std::function<void(long call)> hook);
    long ProcessMessagesCalls() const { return calls_; }

private:
    void ProcessPending(bool user_input);
    AnsiString title_, help_file_;
    std::function<void(long)> hook_;
    long calls_ = 0;
};
extern TApplication* Application;

// Creates Qt's application and the Application object once; later calls do nothing.
void InitializeApplication(int& argc, char** argv);

// Qt's own texts (file, print and message dialogs) in the interface language, a locale name such
// as "fr" or "pt_BR"; English is Qt's own. SetQtLanguage loads Qt's translations for it (a
// locale without them leaves the texts in English); QtLanguage is the locale last set.
void SetQtLanguage(const AnsiString& locale);
AnsiString QtLanguage();

// The class library's own texts, shown in its message boxes and viewers: French until the
// interface gives those of its language. "%1" in a text stands for the name or value it reports.
enum TLibraryText {
    ltUnexpectedError,
    ltHelp,               // the help viewer's title after the application's, and its heading
    ltHelpPageMissing,    // %1: the page
    ltHelpPageUnreadable, // no regular file, or too long; %1: the page
    ltFileMissing,        // the text viewer; %1: the file
    ltFileUnreadable,     // the text viewer: no regular file, or too long; %1: the file
    ltCannotOpenFile,     // %1: the file
    ltCannotOpenFolder,   // %1: the folder
    ltFolderMissing,      // %1: the folder
    ltCannotCreateFile,   // %1: the file
    ltCannotWriteFile,    // %1: the file
    ltNoRegularFile,      // the print dialog's output file; %1: the file
    ltInvalidPicture,     // %1: the file
    ltListIndex,          // %1: the index
    ltCannotPrint,        // the printer or its PDF file cannot take the document
    ltFolderType,         // the file dialogs' Type column: a folder
    ltFileType,           // the file dialogs' Type column: a file; %1: its extension in capitals
    ltLibraryTextCount
};
AnsiString LibraryText(TLibraryText text, const AnsiString& arg = AnsiString());
// Replaces every text at once; an open help or text viewer takes the new title at once.
void SetLibraryTexts(const char* const (&texts)[ltLibraryTextCount]);

// ---------------------------------------------------------------------------------------------
// Services. Each is a replaceable function; TTestServices swaps in recording doubles.
struct TServices {
    std::function<unsigned()> TickCount;                             // milliseconds
    std::function<void(const AnsiString& wavFile)> PlaySoundAndWait; // returns once it has ended
    std::function<void(const AnsiString& file)> OpenTextViewer;      // our read-only window
    std::function<void(const AnsiString& page)> ShowHelp;            // our HTML page; empty closes
    std::function<bool()> HelpShown;                                 // whether our help is open
    std::function<int(const AnsiString& text, const AnsiString& caption, int flags)> MessageBox;
    // File dialogs: return true when confirmed, with dialog.FileName set to the answer.
    std::function<bool(TOpenDialog& dialog)> FileDialog;
    std::function<bool(TPrintDialog& dialog)> PrintDialog;
};
TServices& Services();
TServices RealServices();

unsigned GetTickCount();
// Plays a sound and returns when it has ended, silent without an audio device or file; repaints
// and timers run meanwhile, user input waits.
void PlaySoundFileAndWait(const AnsiString& wavFile);
// Shows a text file read-only; a file that is no regular file or is longer than
// kTextViewerMaxBytes shows a line that says it cannot be read.
void OpenTextViewer(const AnsiString& file);
constexpr size_t kTextViewerMaxBytes = 1u << 20;
// Longer lines show in pieces of this many characters.
constexpr int kTextViewerLineMax = 4000;
// The longest help page the viewer reads (the browser lays a page out whole, however long); a
// longer one, or one that is no regular file, shows a line that says it cannot be read.
constexpr size_t kHelpPageMaxBytes = 128u << 10;
// What the pictures and style sheets of one help page take in all, files and decoded pictures
// counted; each is read like the page, and one past the rest of this shows as missing.
constexpr size_t kHelpResourcesMaxBytes = 64u << 20;
// The help page of a help file name: same folder and name, extension ".html".
AnsiString HelpPageFor(const AnsiString& helpFile);

// Installs recording doubles for as long as it lives: message boxes are answered from
// `box_answers` (IDOK when empty) and recorded, file dialogs answer from `file_answers`
// (std::nullopt = cancel; empty queue = cancel), the tick count advances by `tick_step` at every
// read, sounds (in `waited_sounds`), viewed files and help pages are recorded; the help counts
// as open from a page shown to the next close.
class TTestServices {
public:
    TTestServices();
    ~TTestServices();
    TTestServices(const TTestServices&) = delete;
    TTestServices& operator=(const TTestServices&) = delete;

    struct Box {
        std::string text, caption;
        int flags;
    };
    std::vector<Box> boxes;
    std::deque<int> box_answers;
    std::deque<std::optional<std::string>> file_answers;
    std::vector<std::string> dialog_filters; // the Filter of every file dialog run
    bool print_answer = true;
    std::string print_file; // PDF the print dialog points the printer at
    unsigned tick = 0, tick_step = 10;
    std::vector<std::string> waited_sounds, viewed_files, help_pages;
    bool help_shown = false;

private:
    TServices saved_;
};

// ---------------------------------------------------------------------------------------------
// The loop driver: one game loop runs outside every Qt event handler. A handler that would enter
// the game loop asks for a restart with the entry to run and returns at once; every loop that
// lets messages run checks UnwindRequested() after ProcessMessages and returns; Run then starts
// the requested entry on a fresh stack. In test mode the driver stops after a budget of passes
// and records an exit instead of ending the process.
class TLoopDriver {
public:
    // Runs until the program ends: waits for messages, runs each requested entry. Returns the
    // exit code (test mode: also when the pass budget is spent, with BudgetSpent() set).
    int Run();
    void RequestRestart(std::function<void()> entry);
    bool RestartPending() const { return static_cast<bool>(pending_); }
    // True when the running loop must return: a restart or an exit is pending, the program is
    // terminating, or the test budget is spent.
    bool UnwindRequested() const;
    // Counts one pass of the game loop; false when the loop must return (see UnwindRequested).
    bool Pass();
    // Ends the program with `code`: for real, std::exit; in test mode recorded and unwound.
    void Exit(int code);

    void SetTestMode(long passBudget); // 0 or less: real mode
    bool TestMode() const { return budget_ > 0; }
    bool BudgetSpent() const { return budget_ > 0 && passes_ >= budget_; }
    std::optional<int> RecordedExit() const { return exit_code_; }
    long Passes() const { return passes_; }
    void Reset(); // forgets requests, recorded exit and passes (tests)

private:
    std::function<void()> pending_;
    std::optional<int> exit_code_;
    long budget_ = 0;
    long passes_ = 0;
};
extern TLoopDriver LoopDriver;
