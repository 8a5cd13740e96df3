#include "platform/application.h"

#include <QApplication>
#include <QAudioDevice>
#include <QBuffer>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "platform/form.h"
#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/qt_widgets.h"

TApplication* Application = nullptr;
TLoopDriver LoopDriver;

namespace {
int g_depth = 0;

void flush_deferred_deletes() {
    if (g_depth == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void show_escaped(const char* what) {
    if (Application) {
        Application->MessageBox(what, Application->Title, MB_OK | MB_ICONERROR);
    } else {
        std::fprintf(stderr, "%s\n", what);
    }
}

// Runs code under the barrier: whatever it throws is shown, never passed on.
void guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        try {
            show_escaped(e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            show_escaped(LibraryText(ltUnexpectedError).c_str());
        } catch (...) {
        }
    }
}
} // namespace

int DispatchDepth() {
    return g_depth;
}

void Dispatch(const std::function<void()>& handler) {
    ++g_depth;
    guarded(handler);
    --g_depth;
}

// ---------------------------------------------------------------------------------------------
TApplication::TApplication()
    : TComponent(nullptr), Title([this] { return title_; },
                                 [this](const AnsiString& v) {
                                     title_ = v;
                                     QApplication::setApplicationName(ToQString(v));
                                 }),
      HelpFile([this] { return help_file_; }, [this](const AnsiString& v) { help_file_ = v; }) {}

TApplication::~TApplication() {
    if (Application == this) Application = nullptr;
}

int TApplication::Run() {
    if (MainForm) MainForm->Show();
    return LoopDriver.Run();
}

void TApplication::ProcessPending(bool user_input) {
    ++calls_;
    if (hook_) {
        auto hook = hook_; // the hook may replace itself
        hook(calls_);
    }
    QCoreApplication::processEvents(user_input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    flush_deferred_deletes();
}

void TApplication::ProcessMessages() {
    ProcessPending(true);
}
void TApplication::ProcessMessagesExceptInput() {
    ProcessPending(false);
}

void TApplication::HandleMessage() {
    if (LoopDriver.TestMode()) {
        LoopDriver.Pass();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    flush_deferred_deletes();
}

void TApplication::WaitAndProcessMessages(int timeoutMs) {
    // Test mode counts passes: a wait there would only hold the budget up.
    if (!LoopDriver.TestMode() && timeoutMs != 0) {
        // A timer bounds the wait when one is asked; any event that comes first ends it.
        std::optional<QTimer> reveil;
        if (timeoutMs > 0) {
            reveil.emplace();
            reveil->setSingleShot(true);
            reveil->start(timeoutMs);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    ProcessMessages();
}

void TApplication::Terminate() {
    Terminated = true;
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
    if (!Services().MessageBox) return IDOK;
    return Services().MessageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
    MessageBox(e.what(), title_, MB_OK | MB_ICONERROR);
}

AnsiString HelpPageFor(const AnsiString& helpFile) {
    return ChangeFileExt(helpFile, ".html");
}

bool TApplication::HelpCommand(int command, long) {
    if (!Services().ShowHelp) return false;
    if (command == HELP_QUIT) {
        Services().ShowHelp("");
        return true;
    }
    if (help_file_.IsEmpty()) return false;
    std::string page = ResolveFileName(HelpPageFor(help_file_));
    if (!page.empty() && page[0] != '/') page = GetCurrentDir().str() + "/" + page;
    Services().ShowHelp(AnsiString(page));
    return true;
}

void TApplication::SwitchHelpFile(const AnsiString& file) {
    if (file == help_file_ || !Services().HelpShown || !Services().HelpShown()) return;
    help_file_ = file;
    HelpCommand(HELP_CONTENTS, 0);
}

void TApplication::SetProcessMessagesHook(std::function<void(long)> hook) {
    hook_ = std::move(hook);
    calls_ = 0;
}

namespace {
AnsiString g_qt_language = "en";
QTranslator* g_qt_translator = nullptr;
} // namespace

void SetQtLanguage(const AnsiString& locale) {
    // Every activation of the main window applies its language again: only a change reloads.
    if (locale == g_qt_language) return;
    g_qt_language = locale;
    if (g_qt_translator) {
        QCoreApplication::removeTranslator(g_qt_translator);
        delete g_qt_translator;
        g_qt_translator = nullptr;
    }
    const QLocale l(ToQString(locale));
    if (l.language() == QLocale::English) return;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* t = new QTranslator();
    // "qt" gathers the catalogues of every Qt module; "qtbase" alone where it is missing.
    if (t->load(l, "qt", "_", dir) || t->load(l, "qtbase", "_", dir)) {
        QCoreApplication::installTranslator(t);
        g_qt_translator = t;
    } else {
        delete t;
    }
}

AnsiString QtLanguage() {
    return g_qt_language;
}

namespace {
const char* const g_french_texts[ltLibraryTextCount] = {
    "Erreur inattendue",
    "Aide",
    "Page d'aide introuvable : %1",
    "Page d'aide illisible : %1",
    "Fichier introuvable : %1",
    "Fichier illisible : %1",
    "Impossible d'ouvrir le fichier \"%1\"",
    "Impossible d'ouvrir le dossier \"%1\"",
    "Dossier introuvable : %1",
    "Impossible de créer le fichier \"%1\"",
    "Impossible d'écrire le fichier \"%1\"",
    "\"%1\" n'est pas un fichier ordinaire",
    "Image invalide : \"%1\"",
    "Indice de liste hors limites (%1)",
    "Impossible d'imprimer",
    "Dossier",
    "Fichier %1",
};
const char* g_library_texts[ltLibraryTextCount];
QPlainTextEdit* g_text_viewer = nullptr;
QTextBrowser* g_help_viewer = nullptr;
// The page the help viewer reports missing or unreadable (the text it shows for it), empty while
// it shows one.
QString g_help_failed;
TLibraryText g_help_failure = ltHelpPageMissing;
void title_help_viewer();
} // namespace

AnsiString LibraryText(TLibraryText text, const AnsiString& arg) {
    const char* t = g_library_texts[text] ? g_library_texts[text] : g_french_texts[text];
    std::string s = t;
    const size_t at = s.find("%1");
    if (at != std::string::npos) s.replace(at, 2, arg.str());
    return AnsiString(std::move(s));
}

void SetLibraryTexts(const char* const (&texts)[ltLibraryTextCount]) {
    std::copy(std::begin(texts), std::end(texts), g_library_texts);
    if (g_help_viewer) title_help_viewer();
}

void InitializeApplication(int& argc, char** argv) {
    if (!QApplication::instance()) new QApplication(argc, argv);
    if (!Application) Application = new TApplication();
}

// ---------------------------------------------------------------------------------------------
namespace {
unsigned real_tick() {
    using namespace std::chrono;
    return static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A file Qt reads whole in place (a sound, a help page): a regular one, so that nothing waits on a
// FIFO, of at most maxBytes.
bool readable_in_place(const std::string& path, qint64 maxBytes) {
    return IsRegularFile(AnsiString(path)) && QFileInfo(QString::fromStdString(path)).size() <= maxBytes;
}

// The sound file's address, or an empty one when there is no device or no file: silence, as asked.
QUrl sound_url(const AnsiString& file) {
    if (QMediaDevices::audioOutputs().isEmpty()) return {};
    std::string path = ResolveFileName(file);
    // Far beyond the program's own sounds.
    constexpr qint64 kSoundMaxBytes = 64 << 20;
    if (!readable_in_place(path, kSoundMaxBytes)) return {};
    return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

void real_sound_and_wait(const AnsiString& file) {
    const QUrl url = sound_url(file);
    if (url.isEmpty()) return;
    // A sound that never reports its end must not hold the program for good.
    constexpr int WAIT_MAX_MS = 30000;
    QSoundEffect effect;
    QEventLoop loop;
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
        if (effect.status() == QSoundEffect::Ready && !effect.isPlaying()) effect.play();
        if (effect.status() == QSoundEffect::Error) loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (!effect.isPlaying()) loop.quit();
    });
    QTimer::singleShot(WAIT_MAX_MS, &loop, &QEventLoop::quit);
    effect.setSource(url);
    if (effect.status() == QSoundEffect::Ready) effect.play();
    if (effect.status() == QSoundEffect::Error) return;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// A text file's characters: UTF-8 when it reads as such, otherwise Windows-1252, as the
// program's own text files are written.
QString text_of(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArray::fromStdString(bytes));
    if (utf8.hasError()) text = QString::fromStdString(Cp1252ToUtf8(bytes));
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

// A word-wrapping view lays a line out whole: one of a megabyte held the window for half a
// minute. Longer lines reach it in pieces, cut between characters (never inside a pair of
// surrogates); the file is left as it is.
QString in_pieces(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kTextViewerLineMax);
    int run = 0; // characters of the piece under way
    for (const QChar c : text) {
        if (c == '\n') {
            run = 0;
        } else if (!c.isLowSurrogate()) {
            if (run == kTextViewerLineMax) {
                out += '\n';
                run = 0;
            }
            ++run;
        }
        out += c;
    }
    return out;
}

// A window that only shows a text or a page: Esc closes it, as it closes a dialog.
template <class Viewer> class ClosedByEscape : public Viewer {
protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            this->close();
            return;
        }
        Viewer::keyPressEvent(e);
    }
};
using TextViewer = ClosedByEscape<QPlainTextEdit>;

// The notice the help viewer shows for a page that is missing or unreadable, in the texts in
// force.
QString help_notice() {
    return QString("<h2>%1</h2><p>%2</p>")
        .arg(ToQString(LibraryText(ltHelp)).toHtmlEscaped(),
             ToQString(LibraryText(g_help_failure, FromQString(g_help_failed))).toHtmlEscaped());
}

// What a help page shows for a picture it cannot have: a small framed box.
QImage missing_picture() {
    static const QImage image = [] {
        QImage i(16, 16, QImage::Format_RGB32);
        i.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter p(&i);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(0, 0, 15, 15);
        return i;
    }();
    return image;
}

// Qt's browser opens whatever a page names (its pictures, style sheets and linked pages) and reads
// it whole: a FIFO would hold the window for good and a link to /dev/zero would fill the memory.
// Each is read here like the page: a regular file within its bound, never waited on; the pictures
// and style sheets of one page share a budget, counted decoded. What fails shows as missing.
class HelpViewer : public ClosedByEscape<QTextBrowser> {
protected:
    QVariant loadResource(int type, const QUrl& name) override {
        // An inline picture lies in the page, which is bounded already: Qt decodes it itself.
        if (name.scheme() == "data") return {};
        const bool page = type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource;
        if (page) budget_ = kHelpResourcesMaxBytes;
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        const std::string path = url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
        std::string bytes;
        const size_t bound =
            type == QTextDocument::ImageResource ? budget_ : std::min(kHelpPageMaxBytes, budget_);
        const bool read = !path.empty() && ReadRegularFile(AnsiString(path), bound, bytes);
        if (page) {
            if (read) {
                g_help_failed.clear();
                return QByteArray::fromStdString(bytes);
            }
            g_help_failed = QString::fromStdString(path.empty() ? url.toString().toStdString() : path);
            g_help_failure =
                !path.empty() && FileExists(AnsiString(path)) ? ltHelpPageUnreadable : ltHelpPageMissing;
            return help_notice();
        }
        // Qt would try a resource reported as none on its own, and a picture given as none by its
        // bare name from the current folder, the program's where the pages stand: what fails is
        // an empty style sheet or page, and a picture that stands in.
        if (!read)
            return type == QTextDocument::ImageResource ? QVariant(missing_picture())
                                                        : QVariant(QByteArray());
        budget_ -= bytes.size();
        if (type != QTextDocument::ImageResource) return QByteArray::fromStdString(bytes);
        QByteArray data = QByteArray::fromStdString(bytes);
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        // A small file may hold a picture of any size: its size is known before it is decoded.
        const QSize size = reader.size();
        constexpr qint64 kPixelBytes = 4;
        if (size.isValid() && qint64(size.width()) * size.height() * kPixelBytes > qint64(budget_))
            return missing_picture();
        // In whole megabytes, where 0 would mean none.
        reader.setAllocationLimit(int(std::clamp<size_t>(budget_ >> 20, 1, 1u << 20)));
        const QImage image = reader.read();
        if (image.isNull() || size_t(image.sizeInBytes()) > budget_) return missing_picture();
        budget_ -= size_t(image.sizeInBytes());
        return image;
    }

private:
    size_t budget_ = kHelpResourcesMaxBytes;
};

QWidget* main_window() {
    return Application && Application->MainForm ? Application->MainForm->Widget() : nullptr;
}

// A viewer opened afresh stands where a box or a dialog does: centred over the main window and
// inside the screen, never in the screen's corner over the main window's menu bar.
void place_over_main_window(QWidget* viewer) {
    if (viewer->isVisible()) return; // one already open stays where the user left it
    QWidget* main = main_window();
    const bool over = main && main->isVisible();
    QScreen* screen = over ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect under = over ? main->frameGeometry() : room;
    // A window never shown has no frame yet: it will have the main window's.
    QSize frame = viewer->frameGeometry().size() - viewer->size();
    if (over) frame = frame.expandedTo(main->frameGeometry().size() - main->size());
    const QSize size = viewer->size() + frame;
    QPoint at =
        under.topLeft() + QPoint((under.width() - size.width()) / 2, (under.height() - size.height()) / 2);
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    viewer->move(at);
}

// Text files show in a read-only window of the program's own, like the help pages: no other
// program (and no shell) is started, so it works on every desktop.
void real_text_viewer(const AnsiString& file) {
    QPlainTextEdit*& viewer = g_text_viewer;
    if (!viewer) {
        viewer = new TextViewer();
        viewer->setReadOnly(true);
        viewer->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        viewer->resize(640, 480);
    }
    const std::string path = ResolveFileName(file);
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    viewer->setWindowTitle(Application ? ToQString(Application->Title) + " - " + name : name);
    std::string bytes;
    if (ReadRegularFile(AnsiString(path), kTextViewerMaxBytes, bytes)) {
        viewer->setPlainText(in_pieces(text_of(bytes)));
    } else if (!FileExists(AnsiString(path))) {
        viewer->setPlainText(ToQString(LibraryText(ltFileMissing, AnsiString(path))));
    } else {
        viewer->setPlainText(ToQString(LibraryText(ltFileUnreadable, AnsiString(path))));
    }
    place_over_main_window(viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// The help viewer's title and, for a page that is missing or unreadable, its notice, in the texts
// in force.
void title_help_viewer() {
    QTextBrowser* viewer = g_help_viewer;
    const QString help = ToQString(LibraryText(ltHelp));
    viewer->setWindowTitle(Application ? ToQString(Application->Title) + " - " + help : help);
    if (!g_help_failed.isEmpty()) viewer->setHtml(help_notice());
}

void real_help(const AnsiString& page) {
    QTextBrowser*& viewer = g_help_viewer;
    if (page.IsEmpty()) {
        if (viewer) viewer->close();
        return;
    }
    if (!viewer) {
        viewer = new HelpViewer();
        viewer->setOpenExternalLinks(false);
        viewer->setOpenLinks(true);
        viewer->resize(760, 560);
    }
    QString path = QString::fromStdString(ResolveFileName(page));
    if (readable_in_place(path.toStdString(), kHelpPageMaxBytes)) {
        g_help_failed.clear();
        viewer->setSearchPaths({QFileInfo(path).absolutePath()});
        viewer->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    } else {
        g_help_failed = path;
        g_help_failure = QFileInfo::exists(path) ? ltHelpPageUnreadable : ltHelpPageMissing;
    }
    title_help_viewer();
    place_over_main_window(viewer);
    viewer->show();
    viewer->raise();
}

// What a message box or a file or print dialog opens over: a dialog sits above its owner, so a
// window that stays on top (the analysis) would hide a box owned by the main window.
QWidget* dialog_owner() {
    if (QWidget* w = TopmostWindow()) return w;
    return main_window();
}

int real_box(const AnsiString& text, const AnsiString& caption, int flags) {
    QMessageBox box(dialog_owner());
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Choice {
        QMessageBox::StandardButton qt;
        int id;
    };
    std::vector<Choice> choices;
    switch (flags & 0x0F) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
        choices = {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (auto& c : choices) buttons |= c.qt;
    box.setStandardButtons(buttons);
    if ((flags & 0xF00) == MB_DEFBUTTON2 && choices.size() > 1) box.setDefaultButton(choices[1].qt);
    int r = box.exec();
    for (auto& c : choices)
        if (r == c.qt) return c.id;
    return (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
}

// The Type column of Qt's file dialog: Qt's catalogues lack its folder ("Folder") and its file types
// are the English comments of their MIME types, so the class library names both.
class FileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QFileIconProvider::type(info);
        if (info.isDir()) return ToQString(LibraryText(ltFolderType));
        if (!info.isFile()) return QFileIconProvider::type(info);
        // Without an extension the text is the bare word, in capitals where it began the text.
        QString type = ToQString(LibraryText(ltFileType, FromQString(info.suffix().toUpper()))).simplified();
        if (!type.isEmpty()) type[0] = type[0].toUpper();
        return type;
    }
};

// A dialog that opens by itself under the pointer (a learning session's lesson, at the end of an
// analysis walked with "Suivant") meets the presses the user goes on making for the window that
// stood there; landing on the dialog they would take the focus from its name field. Presses on it
// at that place, until a person has had time to see it, are dropped; any other press acts.
class StrayPressGuard : public QObject {
public:
    explicit StrayPressGuard(QWidget* dialog) : dialog_(dialog), pointer_(QCursor::pos()) {
        shown_.start();
        qApp->installEventFilter(this);
    }
    ~StrayPressGuard() override { qApp->removeEventFilter(this); }
    StrayPressGuard(const StrayPressGuard&) = delete;
    StrayPressGuard& operator=(const StrayPressGuard&) = delete;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return false;
        // Taken at the dialog's window, before Qt gives the focus to the widget pressed.
        QWindow* w = qobject_cast<QWindow*>(o);
        if (!w || w != dialog_->windowHandle() || shown_.elapsed() > kBoundMs) return false;
        const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        return (at - pointer_).manhattanLength() <= kPlacePixels;
    }

private:
    static constexpr qint64 kBoundMs = 1500;
    static constexpr int kPlacePixels = 4;
    QWidget* dialog_;
    QPoint pointer_;
    QElapsedTimer shown_;
};

bool real_file_dialog(TOpenDialog& d) {
    FileTypes types; // outlives the dialog
    QFileDialog dlg(dialog_owner(), ToQString(d.Title));
    dlg.setIconProvider(&types);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(d.IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile);
    QStringList filters = QtNameFilters(d.Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        int i = d.FilterIndex;
        if (i >= 1 && i <= filters.size()) dlg.selectNameFilter(filters[i - 1]);
    }
    AnsiString name = d.FileName;
    QString dir =
        d.InitialDir.IsEmpty() ? QDir::currentPath() : QString::fromStdString(ResolveFileName(d.InitialDir));
    AnsiString path_part = ExtractFilePath(name);
    if (!path_part.IsEmpty()) dir = QString::fromStdString(ResolveFileName(path_part));
    dlg.setDirectory(dir);
    AnsiString bare = ExtractFileName(name);
    if (!bare.IsEmpty() && bare.Pos("*") == 0) dlg.selectFile(ToQString(bare));
    if (!d.DefaultExt.IsEmpty()) dlg.setDefaultSuffix(ToQString(d.DefaultExt));
    const StrayPressGuard guard(&dlg);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    d.FileName = FromQString(dlg.selectedFiles().first());
    return true;
}

// Qt's print dialog tries its output file when Print is pressed by opening it to append, and on
// a FIFO that open waits for a reader for good. The Print button is ours: a name that stands and
// is neither a regular file nor a folder (which Qt reports itself) gets a box over the dialog,
// which stays open; any other goes on to Qt's own check.
void refuse_special_output(QPrintDialog& dlg) {
    auto* name = dlg.findChild<QLineEdit*>("filename");
    auto* buttons = dlg.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!name || !print) return;
    QObject::disconnect(print, &QAbstractButton::clicked, buttons, nullptr);
    QObject::connect(print, &QAbstractButton::clicked, &dlg, [&dlg, name, buttons, print] {
        // Qt tries the name only while printing to a file, and as typed.
        struct stat st {};
        if (name->isEnabled() && !name->text().isEmpty() &&
            ::stat(QFile::encodeName(name->text()).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
            !S_ISDIR(st.st_mode)) {
            if (Application)
                Application->MessageBox(LibraryText(ltNoRegularFile, FromQString(name->text())),
                                        FromQString(dlg.windowTitle()), MB_OK | MB_ICONERROR);
            return;
        }
        emit buttons->clicked(print);
        emit buttons->accepted();
    });
}

bool real_print_dialog(TPrintDialog&) {
    QPrintDialog dlg(Printer()->QtPrinter(), dialog_owner());
    refuse_special_output(dlg);
    if (dlg.exec() != QDialog::Accepted) return false;
    Printer()->OutputFileName = FromQString(Printer()->QtPrinter()->outputFileName());
    return true;
}
} // namespace

TServices RealServices() {
    TServices s;
    s.TickCount = real_tick;
    s.PlaySoundAndWait = real_sound_and_wait;
    s.OpenTextViewer = real_text_viewer;
    s.ShowHelp = real_help;
    s.HelpShown = [] { return g_help_viewer && g_help_viewer->isVisible(); };
    s.MessageBox = real_box;
    s.FileDialog = real_file_dialog;
    s.PrintDialog = real_print_dialog;
    return s;
}

TServices& Services() {
    static TServices services = RealServices();
    return services;
}

unsigned GetTickCount() {
    return Services().TickCount ? Services().TickCount() : 0;
}
void PlaySoundFileAndWait(const AnsiString& wavFile) {
    if (Services().PlaySoundAndWait) Services().PlaySoundAndWait(wavFile);
}
void OpenTextViewer(const AnsiString& file) {
    if (Services().OpenTextViewer) Services().OpenTextViewer(file);
}

TTestServices::TTestServices() : saved_(Services()) {
    TServices& s = Services();
    s.TickCount = [this] {
        unsigned t = tick;
        tick += tick_step;
        return t;
    };
    s.PlaySoundAndWait = [this](const AnsiString& f) { waited_sounds.push_back(f.str()); };
    s.OpenTextViewer = [this](const AnsiString& f) { viewed_files.push_back(f.str()); };
    s.ShowHelp = [this](const AnsiString& p) {
        help_pages.push_back(p.str());
        help_shown = !p.IsEmpty();
    };
    s.HelpShown = [this] { return help_shown; };
    s.MessageBox = [this](const AnsiString& text, const AnsiString& caption, int flags) {
        boxes.push_back(Box{text.str(), caption.str(), flags});
        if (box_answers.empty()) return IDOK;
        int a = box_answers.front();
        box_answers.pop_front();
        return a;
    };
    s.FileDialog = [this](TOpenDialog& d) {
        dialog_filters.push_back(AnsiString(d.Filter).str());
        if (file_answers.empty()) return false;
        std::optional<std::string> a = file_answers.front();
        file_answers.pop_front();
        if (!a) return false;
        d.FileName = AnsiString(*a);
        return true;
    };
    s.PrintDialog = [this](TPrintDialog&) {
        if (!print_answer) return false;
        Printer()->OutputFileName = AnsiString(print_file);
        return true;
    };
}

TTestServices::~TTestServices() {
    Services() = saved_;
}

// ---------------------------------------------------------------------------------------------
int TLoopDriver::Run() {
    for (;;) {
        if (exit_code_) return *exit_code_;
        if (Application && Application->Terminated) return 0;
        if (BudgetSpent()) return 0;
        if (pending_) {
            // The entry starts on the driver's own stack, outside every Qt handler.
            auto entry = std::move(pending_);
            pending_ = nullptr;
            guarded(entry);
            continue;
        }
        if (Application) Application->HandleMessage();
    }
}

void TLoopDriver::RequestRestart(std::function<void()> entry) {
    pending_ = std::move(entry);
}

bool TLoopDriver::UnwindRequested() const {
    return pending_ || exit_code_ || (Application && Application->Terminated) || BudgetSpent();
}

bool TLoopDriver::Pass() {
    ++passes_;
    return !UnwindRequested();
}

void TLoopDriver::Exit(int code) {
    if (!TestMode()) {
        std::fflush(nullptr);
        std::exit(code);
    }
    exit_code_ = code;
}

void TLoopDriver::SetTestMode(long passBudget) {
    budget_ = passBudget > 0 ? passBudget : 0;
    passes_ = 0;
}

void TLoopDriver::Reset() {
    pending_ = nullptr;
    exit_code_.reset();
    passes_ = 0;
    if (Application) Application->Terminated = false;
}
