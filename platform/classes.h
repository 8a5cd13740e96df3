// Objects, components with owners, event types and string lists.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/sysutils.h"

class TObject {
public:
    virtual ~TObject() = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Event members hold any callable; bind a form's handler with Closure(this, &TForm1::Handler).
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// A component is destroyed with its owner (owned components go first, newest first).
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    TComponent* Components(int i) const { return owned_[static_cast<size_t>(i)]; }
    TComponent* FindComponent(const AnsiString& name) const;

    Property<AnsiString> Name;
    Property<int> Tag;

protected:
    // Destroys the owned components now; forms call it before tearing down their window.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
    AnsiString name_;
    int tag_ = 0;
};

class TStrings;

// Strings[i] reads like a string and writes back into the list.
class TStringRef : public AnsiString {
public:
    TStringRef(TStrings* list, int index);
    TStringRef& operator=(const AnsiString& v);
    TStringRef& operator=(const TStringRef& v) { return *this = static_cast<const AnsiString&>(v); }

private:
    TStrings* list_;
    int index_;
};

// The most a list file is read to by default: far beyond any list the program keeps.
constexpr size_t kListFileMaxBytes = 4u << 20;

// An ordered list of strings. Files are Windows-1252 with CR LF after every line (the last too);
// reading accepts CR, LF or CR LF, stops at the first NUL byte, and adds no empty last line.
class TStrings : public TObject {
public:
    TStrings();
    ~TStrings() override = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    virtual int GetCount() const = 0;
    virtual AnsiString Get(int index) const = 0; // throws EStringListError out of range
    virtual void Put(int index, const AnsiString& s) = 0;
    virtual void Insert(int index, const AnsiString& s) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

    // Returns the new line's index (a sorted list box puts it in its place).
    virtual int Add(const AnsiString& s) {
        Insert(GetCount(), s);
        return GetCount() - 1;
    }
    int IndexOf(const AnsiString& s) const;
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);
    // Throws EFOpenError, the lines as they were, for anything but a regular file of at most
    // maxBytes bytes.
    void LoadFromFile(const AnsiString& name, size_t maxBytes = kListFileMaxBytes);
    AnsiString GetText() const;           // every line followed by CR LF
    void SetText(const AnsiString& text); // split at CR, LF or CR LF

    struct Indexer {
        TStrings* list;
        TStringRef operator[](int i) const { return TStringRef(list, i); }
    };
    Property<int> Count; // read-only
    Indexer Strings{this};
    Property<AnsiString> Text;
    AnsiString operator[](int i) const { return Get(i); }

protected:
    void CheckIndex(int index, int limit) const;
};

class EStringListError : public Exception {
    using Exception::Exception;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    int GetCount() const override { return static_cast<int>(items_.size()); }
    AnsiString Get(int index) const override;
    void Put(int index, const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override { items_.clear(); }

private:
    std::vector<AnsiString> items_;
};
