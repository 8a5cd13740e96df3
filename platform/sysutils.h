// Basic values of the class library: the counted string, small sets, property proxies,
// closures, the layer's exceptions and file-name helpers. No Qt in this header.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

// ---------------------------------------------------------------------------------------------
// AnsiString: UTF-8 text in memory, 1-based indexing like the class library's string.
class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* s) : s_(s ? s : "") {}
    AnsiString(const std::string& s) : s_(s) {}
    AnsiString(std::string&& s) : s_(std::move(s)) {}
    AnsiString(char c) : s_(1, c) {}
    AnsiString(int v) : s_(std::to_string(v)) {}
    AnsiString(long v) : s_(std::to_string(v)) {}
    AnsiString(unsigned v) : s_(std::to_string(v)) {}
    AnsiString(unsigned long v) : s_(std::to_string(v)) {}
    AnsiString(long long v) : s_(std::to_string(v)) {}

    const char* c_str() const { return s_.c_str(); }
    const std::string& str() const { return s_; }
    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    // 1-based, like the original; out-of-range parts are cut off.
    AnsiString SubString(int start, int count) const;
    int Pos(const AnsiString& sub) const; // 1-based, 0 when absent
    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;
    AnsiString UpperCase() const; // ASCII letters only
    AnsiString LowerCase() const;
    int ToIntDef(int def) const; // def when the text is not a number
    static AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    char& operator[](int i) { return s_[static_cast<size_t>(i - 1)]; }
    char operator[](int i) const { return s_[static_cast<size_t>(i - 1)]; }
    AnsiString& operator+=(const AnsiString& o) {
        s_ += o.s_;
        return *this;
    }
    friend AnsiString operator+(const AnsiString& a, const AnsiString& b) { return AnsiString(a.s_ + b.s_); }
    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
    friend bool operator!=(const AnsiString& a, const AnsiString& b) { return a.s_ != b.s_; }
    friend bool operator<(const AnsiString& a, const AnsiString& b) { return a.s_ < b.s_; }
    friend bool operator>(const AnsiString& a, const AnsiString& b) { return a.s_ > b.s_; }
    friend bool operator<=(const AnsiString& a, const AnsiString& b) { return a.s_ <= b.s_; }
    friend bool operator>=(const AnsiString& a, const AnsiString& b) { return a.s_ >= b.s_; }

private:
    std::string s_;
};
using String = AnsiString;

AnsiString IntToStr(int v);
int StrToIntDef(const AnsiString& s, int def);

// Files hold Windows-1252; memory holds UTF-8. Characters Windows-1252 lacks become '?'.
std::string Cp1252ToUtf8(const std::string& bytes);
std::string Utf8ToCp1252(const std::string& text);

// ---------------------------------------------------------------------------------------------
// Set<E>: the class library's small sets (shift state, font styles): s << a << b, s.Contains(a).
template <class E> class Set {
public:
    Set() = default;
    Set& operator<<(E e) {
        bits_ |= 1u << static_cast<unsigned>(e);
        return *this;
    }
    Set& operator>>(E e) {
        bits_ &= ~(1u << static_cast<unsigned>(e));
        return *this;
    }
    bool Contains(E e) const { return (bits_ >> static_cast<unsigned>(e)) & 1u; }
    bool Empty() const { return bits_ == 0; }
    friend bool operator==(const Set& a, const Set& b) { return a.bits_ == b.bits_; }
    friend bool operator!=(const Set& a, const Set& b) { return a.bits_ != b.bits_; }

private:
    uint32_t bits_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Property<T>: reads through a getter, writes through a setter that also updates the Qt side.
// `Label3->Caption = "x"`, `if (Item->Checked)`, `Left += 5`, `Edit1->Text.c_str()` all work.
template <class Derived, class T> struct PropertyExtras {};

template <class T> class Property : public PropertyExtras<Property<T>, T> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    Property(Getter g, Setter s) : get_(std::move(g)), set_(std::move(s)) {}
    Property(const Property&) = delete;

    T get() const { return get_(); }
    void set(const T& v) const {
        if (set_) set_(v);
    }
    operator T() const { return get_(); }
    Property& operator=(const T& v) {
        set(v);
        return *this;
    }
    Property& operator=(const Property& o) {
        set(o.get());
        return *this;
    }
    // A pointer-valued property (ActivePage, Parent) reads through to its object.
    template <class U = T>
    requires std::is_pointer_v<U> U operator->() const { return get_(); }
    template <class U = T>
    requires std::is_arithmetic_v<U> Property& operator+=(U d) {
        set(static_cast<T>(get() + d));
        return *this;
    }
    template <class U = T>
    requires std::is_arithmetic_v<U> Property& operator-=(U d) {
        set(static_cast<T>(get() - d));
        return *this;
    }
    template <class U = T>
    requires(std::is_integral_v<U> && !std::is_same_v<U, bool>) Property& operator++() {
        set(static_cast<T>(get() + 1));
        return *this;
    }
    template <class U = T>
    requires(std::is_integral_v<U> && !std::is_same_v<U, bool>) T operator++(int) {
        T old = get();
        set(static_cast<T>(old + 1));
        return old;
    }
    template <class U = T>
    requires(std::is_integral_v<U> && !std::is_same_v<U, bool>) Property& operator--() {
        set(static_cast<T>(get() - 1));
        return *this;
    }
    template <class U = T>
    requires(std::is_integral_v<U> && !std::is_same_v<U, bool>) T operator--(int) {
        T old = get();
        set(static_cast<T>(old - 1));
        return old;
    }

private:
    Getter get_;
    Setter set_;
};

// String properties forward the string's own readers; c_str() stays valid until the next read.
template <class Derived> struct PropertyExtras<Derived, AnsiString> {
    const char* c_str() const {
        cache_ = self().get();
        return cache_.c_str();
    }
    int Length() const { return self().get().Length(); }
    bool IsEmpty() const { return self().get().IsEmpty(); }
    int ToIntDef(int d) const { return self().get().ToIntDef(d); }
    AnsiString SubString(int s, int n) const { return self().get().SubString(s, n); }
    int Pos(const AnsiString& sub) const { return self().get().Pos(sub); }
    AnsiString Trim() const { return self().get().Trim(); }
    AnsiString UpperCase() const { return self().get().UpperCase(); }
    AnsiString LowerCase() const { return self().get().LowerCase(); }
    Derived& operator+=(const AnsiString& s) {
        self().set(self().get() + s);
        return const_cast<Derived&>(self());
    }

private:
    const Derived& self() const { return static_cast<const Derived&>(*this); }
    mutable AnsiString cache_;
};

// ---------------------------------------------------------------------------------------------
// Closure(this, &TForm1::Button1Click): binds an object's member function to an event member.
template <class C, class R, class... A> std::function<R(A...)> Closure(C* obj, R (C::*m)(A...)) {
    return [obj, m](A... a) -> R { return (obj->*m)(std::forward<A>(a)...); };
}

// ---------------------------------------------------------------------------------------------
// The layer's exceptions. Every event dispatch catches them and shows a message box.
class Exception : public std::exception {
public:
    explicit Exception(const AnsiString& msg) : Message(msg) {}
    const char* what() const noexcept override { return Message.c_str(); }
    AnsiString Message;
};
class EFOpenError : public Exception {
    using Exception::Exception;
};
class EFCreateError : public Exception {
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
class EPrinter : public Exception {
    using Exception::Exception;
};

// ---------------------------------------------------------------------------------------------
// File names: '\' and '/' both separate folders; every component is matched without regard to
// case against what exists (the first match in folder order wins); a missing last component is
// kept as written, so new files can be created. Relative names are relative to the current folder.
std::string ResolveFileName(const AnsiString& name);
bool FileExists(const AnsiString& name);
// Whether the name is a regular file (or a symbolic link to one): not a folder, a FIFO or a device.
bool IsRegularFile(const AnsiString& name);
// The files below are the engine's safe files (engine/fichier_sur.h) under the layer's names.
// The whole of a regular file of at most maxBytes bytes, opened without ever waiting on it (a FIFO
// or a device in its place is refused before it is opened). False, and bytes empty, otherwise.
bool ReadRegularFile(const AnsiString& name, size_t maxBytes, std::string& bytes);
// A file is written whole or not at all: its new content waits in a temporary beside it, which then
// takes its place. ReplacedFile is the file that a write to path replaces: the one a symbolic link
// names (the link stays), else path itself. CreateTemporaryFor makes the temporary in the folder
// of that file (creer_temporaire) and returns its descriptor; -1 when a write in place would be
// refused (no regular file, or its write bits, which root passes in access(), keep it
// read-only), -2 when no temporary can be made. Once its writer has closed it, ReplaceByTemporary
// puts it in the file's place (remplacer_par_temporaire): false, the temporary removed and the
// file as it was, when its bytes did not reach the disk or the file may no longer be replaced.
std::string ReplacedFile(const std::string& path);
int CreateTemporaryFor(const std::string& file, std::string& temporary);
bool ReplaceByTemporary(const std::string& temporary, const std::string& file);
AnsiString GetCurrentDir();
bool SetCurrentDir(const AnsiString& dir);          // chdir on the resolved name
AnsiString ExtractFilePath(const AnsiString& name); // with its trailing separator
AnsiString ExtractFileName(const AnsiString& name);
AnsiString ExtractFileExt(const AnsiString& name); // ".bmp", or empty
AnsiString ChangeFileExt(const AnsiString& name, const AnsiString& ext);
// Puts bytes in the file's place whole or not at all (a temporary file renamed over it), and keeps
// a file that stands read-only, whoever runs the program. Throws EFCreateError on any failure,
// leaving the old file as it was.
void ReplaceFileContents(const AnsiString& name, const std::string& bytes);

// Changes the current folder for one scope and changes back when the scope ends, also on error:
// the code that changes the folder undoes it. It goes back to the folder current at its start, or
// to the one ReturnTo names.
class TCurrentDirScope {
public:
    TCurrentDirScope();
    explicit TCurrentDirScope(const AnsiString& dir); // enters dir; throws EFOpenError when it is missing
    ~TCurrentDirScope();
    TCurrentDirScope(const TCurrentDirScope&) = delete;
    TCurrentDirScope& operator=(const TCurrentDirScope&) = delete;
    // Enters dir; false, and the current folder as it was, when it cannot.
    bool TryEnter(const AnsiString& dir);
    void ReturnTo(const AnsiString& dir);
    const AnsiString& ReturnDir() const { return saved_; }

private:
    AnsiString saved_;
};
