/*
 * Keeps styles as string properties of the drawing's root node and carries them between documents
 * and native files. A style takes up to two keys: one for its definition, and one for its base
 * that exists only when it has a base. Setting and importing open a transaction and write through
 * a shared helper, while listing and reading a file rebuild the styles from the keys with the same
 * scan. Export instead copies the raw keys into a scratch document and saves that.
 */
#include "DocEngine/DrawStyles.h"

#include <algorithm>
#include <map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TransactionKinds.h"

namespace {

constexpr std::wstring_view kPrefix = L"style:";
// Differs from the definition prefix at the sixth character, so a test for "style:" never matches
// a base key and a base is not listed as a style.
constexpr std::wstring_view kBasePrefix = L"style-base:";
constexpr const wchar_t* kKindNames[kStyleKindCount] = {L"object", L"paragraph", L"character", L"colour"};

std::wstring KeyOf(StyleKind kind, const QvoString& name) {
    return std::wstring(kPrefix) + kKindNames[kind] + L":" + name.wstr();
}

std::wstring BaseKeyOf(StyleKind kind, const QvoString& name) {
    return std::wstring(kBasePrefix) + kKindNames[kind] + L":" + name.wstr();
}

bool IsStyleKey(const std::wstring& key) {
    return key.compare(0, kPrefix.size(), kPrefix) == 0 || key.compare(0, kBasePrefix.size(), kBasePrefix) == 0;
}

// Sets the style's definition and base in the open transaction.
bool WriteStyle(CDrawModel& model, const DrawStyle& style) {
    return model.ModifyData(model.GetRoot(), [&](NodeData& root) {
        auto& properties = root.properties.edit();
        properties[KeyOf(style.kind, style.name)] = style.definition;
        // An empty base removes the key, so replacing a style that had a base does not leave the
        // old one attached.
        if (style.base.IsEmpty()) properties.erase(BaseKeyOf(style.kind, style.name));
        else properties[BaseKeyOf(style.kind, style.name)] = style.base;
    });
}

bool ParseKey(const std::wstring& key, DrawStyle& style) {
    if (key.compare(0, kPrefix.size(), kPrefix) != 0) return false;
    const std::wstring rest = key.substr(kPrefix.size());
    const size_t colon = rest.find(L':');
    // Only the first colon after the prefix separates, so names may hold colons:
    // "style:object:a:b" gives kind object and name "a:b". A key with nothing after that colon is
    // refused.
    if (colon == std::wstring::npos || colon + 1 == rest.size()) return false;
    for (int kind = 0; kind < kStyleKindCount; ++kind)
        if (rest.compare(0, colon, kKindNames[kind]) == 0) {
            style.kind = StyleKind(kind);
            style.name = rest.substr(colon + 1);
            return true;
        }
    return false;
}

std::vector<DrawStyle> StylesOf(const CDrawModel& model) {
    std::vector<DrawStyle> styles;
    const auto& properties = model.GetData(model.GetRoot())->properties.get();
    for (const auto& [key, value] : properties) {
        DrawStyle style;
        if (!ParseKey(key, style)) continue;
        style.definition = value;
        if (auto base = properties.find(BaseKeyOf(style.kind, style.name)); base != properties.end()) style.base = base->second;
        styles.push_back(std::move(style));
    }
    // The map yields keys alphabetically by kind word (character, colour, object, paragraph).
    // Sorting by number restores the enum's order, and stability keeps the names sorted within a
    // kind.
    std::stable_sort(styles.begin(), styles.end(), [](const DrawStyle& a, const DrawStyle& b) { return a.kind < b.kind; });
    return styles;
}

}  // namespace

bool STYWriteStyle(CDrawModel& model, const DrawStyle& style) {
    // The kind indexes the table of kind words, and an int-based enum can hold numbers outside it,
    // so the range is checked before a key is built.
    if (style.name.IsEmpty() || style.kind < 0 || style.kind >= kStyleKindCount) return false;
    return WriteStyle(model, style);
}

bool CDrawlibDoc::GetStyleSheetContents() const { return !STYGetStyles(this).empty(); }

std::vector<DrawStyle> STYGetStyles(const CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? StylesOf(*model) : std::vector<DrawStyle>();
}

bool STYSetStyle(CDrawlibDoc* document, const DrawStyle& style) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || style.name.IsEmpty() || style.kind < 0 || style.kind >= kStyleKindCount) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kStyle);
    if (!transaction) return false;
    // A failed write cancels the transaction opened above, so it is not left open behind the false
    // result.
    if (!WriteStyle(*model, style)) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

// Unpacks the document XML, parses it into a temporary model and scans that model's root. The
// caller's vector is assigned only after both steps succeed, so on failure it keeps what it held.
bool STYReadStyleSheetFile(const QvoString& path, std::vector<DrawStyle>& styles, QvoString& error) {
    std::string xml, why;
    if (!NativeContainer::ReadDocumentXml(path.ToUtf8(), xml, why)) {
        error = QvoString::FromUtf8(why);
        return false;
    }
    NativeXmlReadResult read = DrawModelFromXml(xml);
    if (!read.model) {
        error = QvoString::FromUtf8(read.error);
        return false;
    }
    styles = StylesOf(*read.model);
    return true;
}

bool LogImportStyleSheet(CDrawlibDoc* document, const QvoString& path, const std::array<bool, kStyleKindCount>& kinds,
                         int collision, QvoString* error) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    QvoString why;
    std::vector<DrawStyle> styles;
    if (!model) why = L"the document holds no drawing";
    // The reason text doubles as the failure flag below, so a failed read that gave no message
    // gets a general one.
    if (model && !STYReadStyleSheetFile(path, styles, why) && why.IsEmpty()) why = L"the file cannot be read";
    if (!why.IsEmpty()) {
        if (error) *error = why;
        return false;
    }
    // Opened only after the file has been read, so an unreadable file leaves no transaction to
    // cancel.
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kStyleSheetImport);
    if (!transaction) {
        if (error) *error = L"the document cannot change now";
        return false;
    }
    const auto& present = model->GetData(model->GetRoot())->properties;
    for (const DrawStyle& style : styles) {
        if (!kinds[style.kind]) continue;
        const std::wstring key = KeyOf(style.kind, style.name);
        // Looks at the definition key only. Any collision value other than 1 falls through and
        // replaces the style, along with its base.
        if (collision == 1 && present->count(key)) continue;
        WriteStyle(*model, style);
    }
    TRALogTransaction(transaction);
    return true;
}

bool STYWriteStyleSheetFile(const CDrawlibDoc* document, const QvoString& path, QvoString* error) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) {
        if (error) *error = L"the document holds no drawing";
        return false;
    }
    CDrawlibDoc sheet;
    sheet.OnNewDocument();
    CDrawModel* target = sheet.GetDrawModel();
    std::map<std::wstring, QvoString> styles;
    // Copies definitions and bases as stored, without parsing them, and leaves the root's other
    // properties behind.
    for (const auto& [key, value] : model->GetData(model->GetRoot())->properties.get())
        if (IsStyleKey(key)) styles[key] = value;
    target->SetLoadedRootProperties(std::move(styles));
    const bool written = WIOSaveTuzmarFile(&sheet, path) == WIO_OK;
    if (!written && error) *error = WIOGetLastErrorText();
    return written;
}
