/*
 * Implements the string, text-conversion and file-name helpers declared in the header, over
 * std::string and POSIX calls. AnsiString methods work on the held std::string and turn its
 * 0-based indices into the 1-based positions callers use. Text moves between the UTF-8 held in
 * memory and the Windows-1252 of files through one 32-entry table, used in both directions. Each
 * file operation first passes its name through ResolveFileName, which turns backslashes into
 * slashes and matches components without regard to case, before it calls stat, chdir or the
 * engine's file routines. TCurrentDirScope records the current folder when it is built and goes
 * back to it in its destructor.
 */
#include "platform/sysutils.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <strings.h>
#include <vector>

#include "engine/fichier_sur.h"
#include "platform/application.h"

// A start before 1 eats into the count: SubString(-1, 4) keeps 2 characters from position 1. A
// count that runs past the end is cut short by substr.
AnsiString AnsiString::SubString(int start, int count) const {
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    // Empty both for a count that is not positive and for a start beyond the last character, where
    // substr would throw.
    if (count <= 0 || start > Length()) return AnsiString();
    return AnsiString(s_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

int AnsiString::Pos(const AnsiString& sub) const {
    // An empty needle counts as absent, even though find would match it at 0.
    if (sub.IsEmpty()) return 0;
    size_t p = s_.find(sub.s_);
    // Turns the 0-based find position into a 1-based one, so a match at the very start gives 1 and
    // 0 stays free to mean no match.
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

static bool is_blank(char c) {
    // Any byte up to space, control characters included, counts as blank. The bytes of multi-byte
    // UTF-8 characters are all above 0x7F and are kept.
    return static_cast<unsigned char>(c) <= ' ';
}

AnsiString AnsiString::TrimLeft() const {
    size_t b = 0;
    while (b < s_.size() && is_blank(s_[b])) ++b;
    return AnsiString(s_.substr(b));
}

AnsiString AnsiString::TrimRight() const {
    size_t e = s_.size();
    while (e > 0 && is_blank(s_[e - 1])) --e;
    return AnsiString(s_.substr(0, e));
}

AnsiString AnsiString::Trim() const {
    return TrimLeft().TrimRight();
}

AnsiString AnsiString::UpperCase() const {
    std::string r = s_;
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through
    // untouched.
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return AnsiString(std::move(r));
}

AnsiString AnsiString::LowerCase() const {
    std::string r = s_;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return AnsiString(std::move(r));
}

static bool parse_int(const std::string& s, int& out) {
    std::string t = AnsiString(s).Trim().str();
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    // The whole trimmed text must be consumed: " 42 " gives 42, while "4x" fails. The long result
    // is also checked against the range of int, for platforms where long is wider.
    if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

int AnsiString::ToIntDef(int def) const {
    int v = 0;
    return parse_int(s_, v) ? v : def;
}

static std::string vformat(const char* fmt, va_list ap) {
    va_list copy;
    // The sizing pass works on a copy, since vsnprintf consumes the va_list and ap is still needed
    // for the real write.
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string();
    // One byte beyond n holds the terminator that vsnprintf writes; the resize then drops it.
    std::string r(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(r.data(), r.size(), fmt, ap);
    r.resize(static_cast<size_t>(n));
    return r;
}

AnsiString AnsiString::Format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    AnsiString r(vformat(fmt, ap));
    va_end(ap);
    return r;
}

AnsiString IntToStr(int v) {
    return AnsiString(v);
}
int StrToIntDef(const AnsiString& s, int def) {
    return s.ToIntDef(def);
}

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the code page leaves a hole.
static const char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

static void put_utf8(std::string& out, char32_t cp) {
    // Writes cp as 1 to 4 UTF-8 bytes. The lead byte carries the length, and each following byte
    // carries six bits.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t cp = b;
        // Only 0x80..0x9F differ from Latin-1, and a hole in the table keeps the byte's own value
        // as its code point. Every other byte is its own code point: 0xE9 becomes C3 A9.
        if (b >= 0x80 && b <= 0x9F) cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : b;
        put_utf8(out, cp);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t cp;
        size_t len;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            out += '?'; // a stray byte that is no UTF-8
            ++i;
            continue;
        }
        // A sequence cut short, by the end of the text or by a byte that is not 10xxxxxx, yields
        // one '?' and resumes at the next byte. Its leftover continuation bytes then fail the lead
        // test and each give a '?' of their own.
        bool ok = i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        i += len;
        // ASCII and 0xA0..0xFF map to the same byte: C3 A9 decodes to 0xE9 and is written as the
        // byte 0xE9.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // Any other character is looked up in reverse in the 0x80..0x9F table, and one that is not
        // found there becomes '?'.
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
static bool is_dir(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

std::string ResolveFileName(const AnsiString& name) {
    std::string n = name.str();
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.empty()) return n;
    std::vector<std::string> parts;
    size_t b = 0;
    // Splits on every '/', so "/a//b/" yields empty parts at both ends and in the middle. Those
    // are skipped below, which collapses repeated separators, while the part before the last still
    // gets its slash: the result is "/a/b/".
    while (b <= n.size()) {
        size_t e = n.find('/', b);
        if (e == std::string::npos) e = n.size();
        parts.push_back(n.substr(b, e - b));
        b = e + 1;
    }
    bool absolute = n[0] == '/';
    std::string cur = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        if (part.empty()) continue;
        std::string cand = cur + part;
        // "." and ".." are taken as they are. When no entry matches, or the folder cannot be
        // opened, cand keeps the name as written, which lets a new file be named.
        if (part != "." && part != ".." && !exists(cand)) {
            // Not there as written: look for the same name in another case.
            std::string dir = cur.empty() ? "." : cur;
            if (DIR* d = ::opendir(dir.c_str())) {
                while (dirent* ent = ::readdir(d)) {
                    if (::strcasecmp(ent->d_name, part.c_str()) == 0) {
                        cand = cur + ent->d_name;
                        break;
                    }
                }
                ::closedir(d);
            }
        }
        // Later components are looked up under the corrected folder, so each level of Data\MAPS\x
        // is resolved in turn.
        cur = cand;
        if (k + 1 < parts.size()) cur += '/';
    }
    if (cur.empty()) return absolute ? "/" : ".";
    return cur;
}

bool FileExists(const AnsiString& name) {
    std::string p = ResolveFileName(name);
    // Anything that exists and is not a folder counts, FIFOs and devices included; IsRegularFile
    // is the stricter test.
    return exists(p) && !is_dir(p);
}

bool IsRegularFile(const AnsiString& name) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes.
    return ::stat(ResolveFileName(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The engine's files: one implementation of the bounded read and the whole replacement.
bool ReadRegularFile(const AnsiString& name, size_t maxBytes, std::string& bytes) {
    // Any result of the engine's read other than Lue gives false.
    return lire_fichier_entier(ResolveFileName(name).c_str(), maxBytes, bytes) == TLecture::Lue;
}

std::string ReplacedFile(const std::string& path) {
    return fichier_remplace(path.c_str());
}

int CreateTemporaryFor(const std::string& file, std::string& temporary) {
    TEcriture why = TEcriture::Echouee;
    const int fd = creer_temporaire(file, temporary, &why);
    if (fd >= 0) return fd;
    // Folds the engine's reason into two codes: a refusal becomes -1, and every other failure
    // becomes -2.
    return why == TEcriture::Refusee ? -1 : -2;
}

bool ReplaceByTemporary(const std::string& temporary, const std::string& file) {
    return remplacer_par_temporaire(temporary, file);
}

AnsiString GetCurrentDir() {
    // Sized by the system: a folder deeper than any fixed buffer is still named whole.
    char* cwd = ::getcwd(nullptr, 0);
    if (!cwd) return AnsiString(".");
    AnsiString r(cwd);
    std::free(cwd);
    return r;
}

bool SetCurrentDir(const AnsiString& dir) {
    return ::chdir(ResolveFileName(dir).c_str()) == 0;
}

static size_t last_sep(const std::string& s) {
    return s.find_last_of("/\\");
}

AnsiString ExtractFilePath(const AnsiString& name) {
    size_t p = last_sep(name.str());
    // Both separators count, so "maps\a.bmp" gives "maps\", while a bare name gives an empty path.
    return p == std::string::npos ? AnsiString() : AnsiString(name.str().substr(0, p + 1));
}

AnsiString ExtractFileName(const AnsiString& name) {
    size_t p = last_sep(name.str());
    return p == std::string::npos ? name : AnsiString(name.str().substr(p + 1));
}

AnsiString ExtractFileExt(const AnsiString& name) {
    std::string f = ExtractFileName(name).str();
    // The search runs on the name part only, so a dot in a folder name is never taken for an
    // extension: "v1.2/map" has none.
    size_t p = f.rfind('.');
    return p == std::string::npos ? AnsiString() : AnsiString(f.substr(p));
}

AnsiString ChangeFileExt(const AnsiString& name, const AnsiString& ext) {
    AnsiString old = ExtractFileExt(name);
    // Cuts off the old extension by its length and appends the new one: "a/b.bmp" with ".pcx"
    // keeps 3 characters and gives "a/b.pcx". A name without an extension simply gains ext.
    return name.SubString(1, name.Length() - old.Length()) + ext;
}

// saved_ is read before anything changes the folder.
TCurrentDirScope::TCurrentDirScope() : saved_(GetCurrentDir()) {}

TCurrentDirScope::TCurrentDirScope(const AnsiString& dir) : saved_(GetCurrentDir()) {
    // When entering fails, chdir has left the folder unchanged. Because the throw leaves the
    // object unconstructed, no destructor runs, and none is needed.
    if (!TryEnter(dir)) throw EFOpenError(LibraryText(ltFolderMissing, dir));
}

bool TCurrentDirScope::TryEnter(const AnsiString& dir) {
    return SetCurrentDir(dir);
}

void TCurrentDirScope::ReturnTo(const AnsiString& dir) {
    // Changes only where the destructor returns; the current folder stays as it is for now.
    saved_ = dir;
}

TCurrentDirScope::~TCurrentDirScope() {
    // The result is ignored: if the saved folder has since vanished, the current folder stays
    // where it is.
    SetCurrentDir(saved_);
}
