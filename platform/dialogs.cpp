/*
 * Turns the dialogs' pipe-separated filters into Qt name filters, runs the open, save and print
 * dialogs through the application's services, and drives a Qt printer whose pages are drawn
 * through a TCanvas. TOpenDialog::Execute takes the name that the service left in the file name
 * and makes it a full path with the default extension, then moves the current folder to it. A
 * print job runs BeginDoc, then any number of NewPage calls, then EndDoc or Abort. PDF output goes
 * to a temporary file beside the target, which FinishFile puts in place only when it ends with its
 * trailer, and removes otherwise.
 */
#include "platform/dialogs.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/application.h"
#include "platform/qt_bridge.h"

QStringList QtNameFilters(const AnsiString& filter) {
    QStringList parts = ToQString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        // "Fichiers texte (*.txt)": Qt reads the patterns from the last brackets; ours go there.
        int open = desc.lastIndexOf('(');
        // The brackets are cut only when they hold a wildcard, so "Notes (draft)" keeps them; a
        // description that starts with '(' is kept whole.
        if (open > 0 && desc.endsWith(')') && desc.indexOf('*', open) > open)
            desc = desc.left(open).trimmed();
        QStringList pats;
        for (const QString& p : parts[i + 1].split(';')) {
            QString t = p.trimmed();
            if (t.isEmpty()) continue;
            pats << t.toLower();
            // The upper-case copy is added only when the pattern has letters, so "*.*" stays a
            // single entry.
            if (t.toUpper() != t.toLower()) pats << t.toUpper();
        }
        // A pair whose patterns are all blank yields no filter at all.
        if (pats.isEmpty()) continue;
        pats.removeDuplicates();
        // An empty description falls back to the patterns themselves, for example "*.txt *.TXT
        // (*.txt *.TXT)".
        out << QString("%1 (%2)").arg(desc.isEmpty() ? pats.join(' ') : desc, pats.join(' '));
    }
    return out;
}

TOpenDialog::TOpenDialog(TComponent* AOwner)
    : TComponent(AOwner), Filter([this] { return filter_; }, [this](const AnsiString& v) { filter_ = v; }),
      FilterIndex([this] { return filter_index_; }, [this](const int& v) { filter_index_ = v; }),
      DefaultExt([this] { return default_ext_; }, [this](const AnsiString& v) { default_ext_ = v; }),
      FileName([this] { return file_name_; }, [this](const AnsiString& v) { file_name_ = v; }),
      InitialDir([this] { return initial_dir_; }, [this](const AnsiString& v) { initial_dir_ = v; }),
      Title([this] { return title_; }, [this](const AnsiString& v) { title_ = v; }) {}

static bool is_absolute(const std::string& s) {
    return !s.empty() && (s[0] == '/' || s[0] == '\\');
}

// Without a service, or when the dialog is cancelled, it returns false before FileName or the
// current folder is touched.
bool TOpenDialog::Execute() {
    if (!Services().FileDialog || !Services().FileDialog(*this)) return false;
    std::string name = file_name_.str();
    for (char& c : name)
        if (c == '\\') c = '/';
    if (!is_absolute(name)) {
        // A bare answer is a name typed in the folder the dialog opened in.
        std::string base = initial_dir_.IsEmpty() ? GetCurrentDir().str() : ResolveFileName(initial_dir_);
        // A relative InitialDir is taken from the current folder, so the result always starts at
        // the root.
        if (!is_absolute(base)) base = GetCurrentDir().str() + "/" + base;
        name = base + "/" + name;
    }
    // For example, "notes" with DefaultExt ".txt" or "txt" becomes "notes.txt", while "notes.md"
    // is kept as it is. DefaultExt is known to be non-empty here, so ext[0] exists.
    if (ExtractFileExt(AnsiString(name)).IsEmpty() && !default_ext_.IsEmpty()) {
        std::string ext = default_ext_.str();
        if (ext[0] == '.') ext.erase(0, 1);
        name += "." + ext;
    }
    std::string resolved = ResolveFileName(AnsiString(name));
    file_name_ = AnsiString(resolved);
    AnsiString dir = ExtractFilePath(file_name_);
    // The current folder follows the chosen file's folder.
    if (!dir.IsEmpty()) SetCurrentDir(dir);
    return true;
}

bool TPrintDialog::Execute() {
    // This is false when no print service is registered.
    return Services().PrintDialog && Services().PrintDialog(*this);
}

// ---------------------------------------------------------------------------------------------
TPrinter::TPrinter()
    : PageWidth([this] { return printer_->width(); }, nullptr),
      PageHeight([this] { return printer_->height(); }, nullptr),
      PageNumber([this] { return page_; }, nullptr),
      Printing([this] { return painter_ != nullptr; }, nullptr),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), canvas_(std::make_unique<TCanvas>()) {
    Canvas = canvas_.get();
    Canvas->Font->PixelsPerInch = printer_->resolution();
}

// Any painting still open is ended first, and a pending temporary is then discarded so that no
// unfinished PDF replaces the target.
TPrinter::~TPrinter() {
    EndPainter();
    FinishFile(false);
}

namespace {
// Qt's PDF writer reports no failed write: a file that it wrote whole ends with its trailer.
bool complete_pdf(const std::string& path) {
    // Up to the last 32 bytes are read: a 1000-byte file is read from offset 968, and a 10-byte
    // file from 0. An empty or unreadable file counts as incomplete.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && st.st_size > 0;
    char tail[32] = {};
    const off_t from = ok ? std::max<off_t>(0, st.st_size - static_cast<off_t>(sizeof tail)) : 0;
    const ssize_t n = ok ? ::pread(fd, tail, sizeof tail, from) : -1;
    ::close(fd);
    return ok && n > 0 && std::string(tail, static_cast<size_t>(n)).find("%%EOF") != std::string::npos;
}
} // namespace

void TPrinter::BeginDoc() {
    if (painter_) throw EPrinter("Impression déjà en cours");
    if (!OutputFileName.IsEmpty()) {
        file_ = ResolveFileName(OutputFileName);
        replaced_ = ReplacedFile(file_);
        // Only the temporary's name is kept, because QPrinter opens the file itself. On failure,
        // all three names are cleared so that FinishFile sees nothing pending.
        const int fd = CreateTemporaryFor(replaced_, temporary_);
        if (fd < 0) {
            file_.clear();
            replaced_.clear();
            temporary_.clear();
            throw EPrinter(LibraryText(ltCannotPrint));
        }
        ::close(fd);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(temporary_));
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
    }
    printer_->setDocName(ToQString(Title));
    auto p = std::make_unique<QPainter>();
    // The temporary made above is removed before the error is thrown.
    if (!p->begin(printer_.get())) {
        FinishFile(false);
        throw EPrinter(LibraryText(ltCannotPrint));
    }
    painter_ = std::move(p);
    canvas_->AttachPainter(painter_.get());
    // This is set again because the output format chosen above can change the resolution.
    Canvas->Font->PixelsPerInch = printer_->resolution();
    page_ = 1;
}

bool TPrinter::EndPainter() {
    if (!painter_) return true;
    canvas_->DetachPainter();
    // The canvas is detached first, so that it keeps no pointer to the painter that is freed on
    // the next line.
    const bool ok = painter_->end();
    painter_.reset();
    return ok;
}

bool TPrinter::FinishFile(bool keep) {
    // With no temporary (printer output, or nothing pending), it returns keep unchanged.
    if (temporary_.empty()) return keep;
    // The print dialog offers the printer's file name next time: the one the user chose.
    printer_->setOutputFileName(QString::fromStdString(file_));
    // Replaced as by every other writer: the file a link names, the link staying, and only while
    // it may be replaced still, the print having taken its time.
    const bool whole = keep && complete_pdf(temporary_);
    if (!whole) ::unlink(temporary_.c_str());
    const bool ok = whole && ReplaceByTemporary(temporary_, replaced_);
    // Clearing the names makes a second call, such as the destructor's after EndDoc, do nothing.
    file_.clear();
    replaced_.clear();
    temporary_.clear();
    return ok;
}

bool TPrinter::EndDoc() {
    if (!painter_) return true;
    // A printer error state also counts as failure. FinishFile runs in every case, so a failed
    // document's temporary is always removed.
    const bool ok = EndPainter() && printer_->printerState() != QPrinter::Error;
    return FinishFile(ok);
}

void TPrinter::NewPage() {
    if (!painter_) throw EPrinter("Aucune impression en cours");
    printer_->newPage();
    ++page_;
}

// Abort does nothing unless painting; the temporary is always discarded.
void TPrinter::Abort() {
    if (!painter_) return;
    printer_->abort();
    EndPainter();
    FinishFile(false);
}

TPrinter* Printer() {
    // A function-local static, so it is created on the first call.
    static TPrinter* printer = new TPrinter(); // lives as long as the process, like the original
    return printer;
}
