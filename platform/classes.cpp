/*
 * Implements component ownership, the string-list base and its vector-backed list. A component
 * joins its owner's list when built and leaves it when destroyed, after destroying what it owns
 * from the newest back. TStrings builds IndexOf, Assign, AddStrings, text joining and splitting
 * and file loading on its pure virtual accessors, so a subclass supplies only those; TStringList
 * backs them with a vector and checks each index against the count. TStringRef reads one line when
 * made and writes it back through Put on assignment.
 */
#include "platform/classes.h"

#include <algorithm>
#include <cstdio>

#include "engine/fichier_sur.h"
#include "platform/application.h"

TComponent::TComponent(TComponent* AOwner)
    : Name([this] { return name_; }, [this](const AnsiString& v) { name_ = v; }),
      Tag([this] { return tag_; }, [this](const int& v) { tag_ = v; }), owner_(AOwner) {
    // The owner's list is in creation order, so DestroyComponents, which takes from the back,
    // frees the newest first.
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& v = owner_->owned_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        TComponent* c = owned_.back();
        owned_.pop_back();
        // The child has already been popped, so clearing its owner first keeps its destructor from
        // searching this list again.
        c->owner_ = nullptr;
        delete c;
    }
}

TComponent* TComponent::FindComponent(const AnsiString& name) const {
    // Names match without regard to case, e.g. "Button1" finds "BUTTON1"; the first match in
    // creation order wins, and no match gives nullptr.
    for (TComponent* c : owned_)
        if (c->name_.LowerCase() == name.LowerCase()) return c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
TStringRef::TStringRef(TStrings* list, int index)
    : AnsiString(list->Get(index)), list_(list), index_(index) {}

TStringRef& TStringRef::operator=(const AnsiString& v) {
    // The list is written first, so if Put throws the cached copy keeps the text it had.
    list_->Put(index_, v);
    AnsiString::operator=(v);
    return *this;
}

TStrings::TStrings()
    : Count([this] { return GetCount(); }, nullptr),
      Text([this] { return GetText(); }, [this](const AnsiString& v) { SetText(v); }) {}

void TStrings::CheckIndex(int index, int limit) const {
    // limit is the count for reads, writes and deletes, and count plus one for Insert, so index ==
    // Count is accepted only to append.
    if (index < 0 || index >= limit) throw EStringListError(LibraryText(ltListIndex, AnsiString(index)));
}

int TStrings::IndexOf(const AnsiString& s) const {
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) == s) return i;
    return -1;
}

void TStrings::Assign(const TStrings& other) {
    // Without this, Clear would empty the source before it is copied.
    if (&other == this) return;
    BeginUpdate();
    Clear();
    AddStrings(other);
    EndUpdate();
}

void TStrings::AddStrings(const TStrings& other) {
    // Copying first lets AddStrings(*this) work: two lines become four instead of the loop chasing
    // a count that grows as it adds.
    std::vector<AnsiString> copy;
    for (int i = 0; i < other.GetCount(); ++i) copy.push_back(other.Get(i));
    for (auto& s : copy) Add(s);
}

AnsiString TStrings::GetText() const {
    std::string r;
    for (int i = 0; i < GetCount(); ++i) {
        r += Get(i).str();
        // Every line, the last too, gets CR LF: "a","b" give "a\r\nb\r\n", and an empty list gives
        // an empty string.
        r += "\r\n";
    }
    return AnsiString(std::move(r));
}

void TStrings::SetText(const AnsiString& text) {
    const std::string& t = text.str();
    BeginUpdate();
    Clear();
    size_t b = 0;
    while (b < t.size()) {
        // Traced: "a\r\nb\nc" gives a, b, c; "a\r\n" gives one line because the loop ends when b
        // reaches the end; "\n\n" gives two empty lines.
        size_t e = t.find_first_of("\r\n", b);
        if (e == std::string::npos) {
            Add(AnsiString(t.substr(b)));
            break;
        }
        Add(AnsiString(t.substr(b, e - b)));
        b = e + 1;
        // A CR directly followed by LF is one break; a lone CR or a lone LF is one break each.
        if (t[e] == '\r' && b < t.size() && t[b] == '\n') ++b;
    }
    EndUpdate();
}

void TStrings::LoadFromFile(const AnsiString& name, size_t maxBytes) {
    std::string bytes;
    // A folder, a FIFO, a device or a file beyond the bound is refused, and the lines stay.
    if (!ReadRegularFile(name, maxBytes, bytes)) throw EFOpenError(LibraryText(ltCannotOpenFile, name));
    size_t nul = bytes.find('\0');
    // Bytes from the first NUL on are dropped before the Windows-1252 text is converted.
    if (nul != std::string::npos) bytes.resize(nul);
    // The lines are replaced only once the read has succeeded.
    SetText(AnsiString(Cp1252ToUtf8(bytes)));
}

void ReplaceFileContents(const AnsiString& name, const std::string& bytes) {
    TEcriture why = TEcriture::Ecrite;
    // TEcriture::Refusee selects the cannot-create text; any other failure gives the cannot-write
    // one.
    if (!remplacer_fichier(ResolveFileName(name).c_str(), bytes.data(), bytes.size(), &why))
        throw EFCreateError(
            LibraryText(why == TEcriture::Refusee ? ltCannotCreateFile : ltCannotWriteFile, name));
}

// ---------------------------------------------------------------------------------------------
AnsiString TStringList::Get(int index) const {
    CheckIndex(index, GetCount());
    return items_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const AnsiString& s) {
    CheckIndex(index, GetCount());
    items_[static_cast<size_t>(index)] = s;
}

void TStringList::Insert(int index, const AnsiString& s) {
    CheckIndex(index, GetCount() + 1);
    items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
    CheckIndex(index, GetCount());
    items_.erase(items_.begin() + index);
}
