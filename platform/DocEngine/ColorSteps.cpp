/*
 * Changes fills and outlines through one shared path: each operation hands ChangeSelectedObjects a
 * transaction kind and a small function that edits one object's data or declines it. The document
 * palette works apart from the selection, as text in a property of the drawing's root. Reading
 * parses that text anew on each call, and adding reads it first to refuse duplicates and a full
 * palette, then appends one line inside a transaction of its own.
 */
#include "DocEngine/ColorSteps.h"

#include <algorithm>
#include <functional>

#include "Colour/ColourText.h"
#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/SelectionSteps.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"

namespace {

// The root property holding the palette: one colour a line, its stored
// colour text, a tab, its name.
const wchar_t* const kDocPaletteProperty = L"DocumentPalette";
// Bounds both sides: reading stops after this many colours that parse, and adding refuses once the
// palette read back has reached it.
constexpr size_t kMaxDocPaletteColors = 4096;

}  // namespace

bool DoFillTransactionWithFill(CDrawlibDoc* document, const Fill& fill, int, std::int32_t, int, int) {
    return ChangeSelectedObjects(document, TransactionKind::kFillColor, [&](NodeData& data) {
        // Guidelines decline the fill, so a selection that mixes them with other objects still has
        // the others filled.
        if (data.objectType == OBJ_GUIDELINE) return false;
        data.fill = fill;
        return true;
    });
}

bool SetFillToNone(CDrawlibDoc* document) { return DoFillTransactionWithFill(document, Fill::None()); }

bool DoOutlineColorTransaction(CDrawlibDoc* document, const Outline& outline, int, int) {
    return ChangeSelectedObjects(document, TransactionKind::kOutlineColor, [&](NodeData& data) {
        // Only the colour is copied, so each object keeps the rest of its outline. An object
        // without an outline is declined, since a colour alone would not give it one.
        if (data.outline.IsNone()) return false;
        data.outline.color = outline.color;
        return true;
    });
}

bool DoOutlineTransaction(CDrawlibDoc* document, const Outline& outline, std::int32_t, int) {
    return ChangeSelectedObjects(document, TransactionKind::kOutlineReplace, [&](NodeData& data) {
        if (data.objectType == OBJ_GUIDELINE) return false;
        data.outline = outline;
        return true;
    });
}

bool PresetPen(CDrawlibDoc* document, int preset) {
    if (preset != kFirstOutlinePreset) return false;
    return DoOutlineTransaction(document, OUTGetDefaultOutline(document));
}

// Half a screen pixel wide and black, whichever document is passed.
Outline OUTGetDefaultOutline(const CDrawlibDoc*, int) { return Outline::Solid(DocUnits::FromScreenPixels(0.5), 0x000000); }

std::vector<DocPaletteColor> GetDocPaletteColors(const CDrawModel& model) {
    std::vector<DocPaletteColor> colors;
    const NodeData* root = model.GetData(model.GetRoot());
    if (!root) return colors;
    const auto found = root->properties->find(kDocPaletteProperty);
    if (found == root->properties->end()) return colors;
    std::wstring_view text = found->second.view();
    while (!text.empty() && colors.size() < kMaxDocPaletteColors) {
        // The last line has no newline after it, so the end of the text closes it. For "ab\ncd"
        // the first pass takes "ab" and drops 3 characters; the second finds no newline, takes
        // "cd" and leaves the text empty, which ends the loop.
        const size_t end = std::min(text.find(L'\n'), text.size());
        const std::wstring_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const size_t tab = line.find(L'\t');
        DocPaletteColor entry;
        QvoString error;
        // A line that does not read (a damaged file) is left out.
        if (!ParseColourText(QvoString(std::wstring(line.substr(0, tab)).c_str()), entry.color, error)) continue;
        // Without a tab the whole line was read as the colour, and the entry keeps an empty name.
        if (tab != std::wstring_view::npos) entry.name = QvoString(std::wstring(line.substr(tab + 1)).c_str());
        colors.push_back(std::move(entry));
    }
    return colors;
}

bool AddDocPaletteColor(CDrawlibDoc* document, const CLR_COLORSPEC& color, const QvoString& name) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || color.model == CLR_MODEL_NONE) return false;
    const std::vector<DocPaletteColor> colors = GetDocPaletteColors(*model);
    if (colors.size() >= kMaxDocPaletteColors) return false;
    // Only the colours are compared: a known colour under a new name is refused. This and the
    // checks above come before the transaction is made, so a refusal leaves nothing to cancel.
    if (std::any_of(colors.begin(), colors.end(),
                    [&](const DocPaletteColor& entry) { return WClrConvert::ColorsAreSame(entry.color, color); }))
        return false;
    // Names are one line of the property.
    std::wstring cleanName(name.view());
    std::replace_if(cleanName.begin(), cleanName.end(), [](wchar_t c) { return c == L'\n' || c == L'\t' || c == L'\r'; }, L' ');
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kDocPaletteAdd);
    if (!transaction) return false;
    const bool changed = model->ModifyData(model->GetRoot(), [&](NodeData& root) {
        QvoString& text = root.properties.edit()[kDocPaletteProperty];
        // The newline goes between entries, not after them, so the first colour starts the text
        // without a blank line.
        if (!text.IsEmpty()) text += L"\n";
        text += ColourText(color) + L"\t" + QvoString(cleanName.c_str());
    });
    if (!changed) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
