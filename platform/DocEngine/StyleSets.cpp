/*
 * Turns the document's stored styles into Styles::Style objects, works out what inheritance gives
 * them, and copies the resulting fills and outlines onto drawing objects. Reading goes through
 * Sheet, a snapshot of STYGetStyles taken for one operation. Writing goes through LogModifyStyles,
 * which resolves the style sets before and after the change and lets RefreshFollowers touch only
 * objects whose set came out different. LogApplyStyle uses the same resolving and the same
 * STYLendStyle for chosen objects.
 */
#include "DocEngine/StyleSets.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <set>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawStyles.h"
#include "DocEngine/TransactionKinds.h"
#include "Styles/StyleDefinition.h"

namespace {

constexpr int kMaxParentDepth = 32;
// STYOutlineStyle and ReadWidth both hold to this limit, so a width that is written can be read
// back.
constexpr double kMaxOutlineWidth = 1.0e9;

const Styles::PropertyKey& CategoryOf(StyleKind kind) {
    switch (kind) {
        case STYLE_PARAGRAPH: return Styles::ParagraphStyleCategoryName;
        case STYLE_CHARACTER: return Styles::CharacterStyleCategoryName;
        default: return Styles::StyleCategoryName;
    }
}

bool KindOf(const Styles::PropertyKey& category, StyleKind& kind) {
    if (category == Styles::StyleCategoryName) kind = STYLE_OBJECT;
    else if (category == Styles::ParagraphStyleCategoryName) kind = STYLE_PARAGRAPH;
    else if (category == Styles::CharacterStyleCategoryName) kind = STYLE_CHARACTER;
    else return false;
    return true;
}

bool ToStyle(const DrawStyle& stored, Styles::Style& style) {
    // Parsed into a local first, so a damaged definition leaves the caller's `style` as it was.
    Styles::Style read(CategoryOf(stored.kind), stored.name);
    read.SetParent(stored.base);
    QvoString error;
    if (!Styles::ParseDefinition(stored.definition.view(), read, error)) return false;
    style = std::move(read);
    return true;
}

// The sheet as styles, read once per operation.
class Sheet {
public:
    // The sheet holds its own copy, which later writes to the document do not reach; after a write
    // a new Sheet is needed.
    explicit Sheet(std::vector<DrawStyle> stored) : m_stored(std::move(stored)) {}

    // An object style replaces whatever was found before it, while a paragraph or character style
    // holds its place only until one turns up. Colour styles are never found. The pointer leads
    // into `m_stored` and lasts no longer than the sheet.
    const DrawStyle* Find(const QvoString& name, bool styleSetsOnly) const {
        const DrawStyle* found = nullptr;
        for (const DrawStyle& style : m_stored)
            if (style.name == name && (style.kind == STYLE_OBJECT || (!styleSetsOnly && style.kind != STYLE_COLOUR)))
                if (!found || style.kind == STYLE_OBJECT) found = &style;
        return found;
    }
    bool Get(const QvoString& name, bool styleSetsOnly, Styles::Style& style) const {
        const DrawStyle* stored = Find(name, styleSetsOnly);
        return stored && ToStyle(*stored, style);
    }
    const std::vector<DrawStyle>& Stored() const { return m_stored; }

    Styles::Style Resolve(const Styles::Style& styleSet) const {
        std::set<std::wstring> seen;
        return Resolve(styleSet, seen);
    }

private:
    // Each sub-style first takes what its own parent sets, then the style
    // set takes what its parent, resolved the same way, sets.
    Styles::Style Resolve(const Styles::Style& styleSet, std::set<std::wstring>& seen) const {
        Styles::Style resolved = styleSet;
        // The parents' properties are folded in below, so the result names no parent; a new parent
        // that brings the same properties thus leaves the resolved form equal.
        resolved.SetParent(QvoString());
        for (const auto& [category, sub] : styleSet.GetSubstyles()) {
            Styles::Style own = sub, single;
            // One level only: the parent of `single` is not followed.
            if (!sub.GetParent().IsEmpty() && Get(sub.GetParent(), false, single)) own.MergeProperties(single, false);
            own.SetParent(QvoString());
            resolved.SetSubstyle(std::move(own));
        }
        seen.insert(styleSet.GetName().wstr());
        Styles::Style parent;
        const QvoString& next = styleSet.GetParent();
        // With A based on B and B on A, resolving A notes A, goes on to B, and stops there because
        // A is already in `seen`.
        if (!next.IsEmpty() && seen.size() < kMaxParentDepth && !seen.count(next.wstr()) && Get(next, true, parent))
            resolved.MergeProperties(Resolve(parent, seen), false);
        return resolved;
    }

    std::vector<DrawStyle> m_stored;
};

bool ReadRgb(const QvoString* value, uint32_t& rgb) { return value && STYReadColorText(*value, rgb); }

bool ReadWidth(const QvoString* value, double& width) {
    if (!value || value->IsEmpty() || value->view().size() > 12) return false;
    double read = 0;
    for (wchar_t c : value->view()) {
        if (c < L'0' || c > L'9') return false;
        read = read * 10 + (c - L'0');
    }
    if (read > kMaxOutlineWidth) return false;
    width = read;
    return true;
}

}  // namespace

// Touches only attributes for which the style holds a readable value: a fill sub-style without a
// colour, as STYFillStyle makes for other kinds of fill, leaves the object's fill alone.
void STYLendStyle(NodeData& data, const Styles::Style& resolved) {
    if (const Styles::Style* fill = resolved.GetSubstyle(Styles::FillStyleCategoryName)) {
        uint32_t rgb = 0;
        const QvoString* colour = fill->GetProperty(Styles::Fill_Color);
        if (colour && *colour == L"none") data.fill = Fill::None();
        else if (ReadRgb(colour, rgb)) data.fill = Fill::Uniform(rgb);
    }
    if (const Styles::Style* outline = resolved.GetSubstyle(Styles::OutlineStyleCategoryName)) {
        double width = 0;
        uint32_t rgb = 0;
        if (ReadWidth(outline->GetProperty(Styles::Outline_Width), width)) data.outline.width = width;
        if (ReadRgb(outline->GetProperty(Styles::Outline_Color), rgb)) data.outline.color = MakeRgbColorSpec(rgb);
    }
}

namespace {

template <typename Visit>
void ForEachObjectIn(const CDrawModel& model, const std::vector<WNodeHandle>& nodes, Visit visit) {
    // Each top node is visited itself, then its descendants. A node listed together with its group
    // is visited twice, so `visit` must bear repetition.
    for (const WNodeHandle& top : nodes) {
        const NodeData* data = model.GetData(top);
        if (!data) continue;
        if (data->treeType == TREE_OBJECT) visit(top);
        for (WNodeHandle node = model.GetNextInTree(top, top); node; node = model.GetNextInTree(node, top))
            if (const NodeData* inner = model.GetData(node); inner && inner->treeType == TREE_OBJECT) visit(node);
    }
}

std::map<std::wstring, Styles::Style> ResolvedStylesets(const Sheet& sheet) {
    std::map<std::wstring, Styles::Style> resolved;
    Styles::Style set;
    // Damaged style sets are left out, so one that becomes readable counts as new in
    // RefreshFollowers.
    for (const DrawStyle& stored : sheet.Stored())
        if (stored.kind == STYLE_OBJECT && ToStyle(stored, set)) resolved[stored.name.wstr()] = sheet.Resolve(set);
    return resolved;
}

// Brings every object that follows a style set whose resolved form moved
// from `before` in step.
void RefreshFollowers(CDrawModel& model, const std::map<std::wstring, Styles::Style>& before,
                      const std::map<std::wstring, Styles::Style>& after) {
    // Points into `after`, which has to outlive the walk. A set missing from `before` counts as
    // moved, so objects already naming it take its look; one missing from `after` leaves its
    // followers as they are.
    std::map<std::wstring, const Styles::Style*> moved;
    for (const auto& [name, style] : after)
        if (auto old = before.find(name); old == before.end() || !(old->second == style)) moved[name] = &style;
    if (moved.empty()) return;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData* data = model.GetData(node);
        if (!data || data->treeType != TREE_OBJECT) continue;
        const auto found = moved.find(data->extras->styleName.wstr());
        if (found != moved.end()) model.ModifyData(node, [&](NodeData& d) { STYLendStyle(d, *found->second); });
    }
}

DrawStyle ToStored(const Styles::Style& style, StyleKind kind) {
    return DrawStyle{kind, style.GetName(), Styles::FormatDefinition(style), style.GetParent()};
}

}  // namespace

bool IsDefaultStyle(const QvoString& name) {
    return name == kDefaultGraphicStyleName || name == kDefaultArtisticTextStyleName || name == kDefaultParagraphTextStyleName;
}

QvoString ConvertStyleNameToUIName(const QvoString& name) { return name; }

bool STYGetStyle(const CDrawlibDoc* document, const QvoString& name, Styles::Style& style) {
    return Sheet(STYGetStyles(document)).Get(name, false, style);
}

bool GetStyleset(const CDrawlibDoc* document, const QvoString& name, Styles::Style& styleSet) {
    return Sheet(STYGetStyles(document)).Get(name, true, styleSet);
}

std::vector<Styles::Style> GetStylesets(const CDrawlibDoc* document, const std::vector<QvoString>& names) {
    const Sheet sheet(STYGetStyles(document));
    std::vector<Styles::Style> sets;
    Styles::Style set;
    for (const QvoString& name : names)
        if (sheet.Get(name, true, set)) sets.push_back(set);
    return sets;
}

std::vector<QvoString> STYGetStyleNames(const CDrawlibDoc* document, const Styles::PropertyKey& category) {
    StyleKind kind;
    std::vector<QvoString> names;
    if (!KindOf(category, kind)) return names;
    for (const DrawStyle& style : STYGetStyles(document))
        if (style.kind == kind) names.push_back(style.name);
    return names;
}

// The set passed in need not be in the sheet; only parents are looked up there.
Styles::Style STYResolveStyleset(const CDrawlibDoc* document, const Styles::Style& styleSet) {
    return Sheet(STYGetStyles(document)).Resolve(styleSet);
}

bool LogModifyStyles(CDrawlibDoc* document, const std::vector<Styles::Style>& styles, int kind, const QvoString& undoName) {
    if (!document) return false;
    std::vector<DrawStyle> stored;
    for (const Styles::Style& style : styles) {
        StyleKind styleKind;
        // Everything is checked before the step opens, so a bad style late in the list keeps the
        // earlier ones from being written.
        if (style.GetName().IsEmpty() || !KindOf(style.GetCategoryName(), styleKind)) return false;
        stored.push_back(ToStored(style, styleKind));
    }
    return LogChangeInOneStep(*document, kind, [&](CDrawModel& model) {
        // Must be taken before the first write, or no difference would show. The refresh waits for
        // all the styles, so a parent and a child changed together reach the followers in their
        // final form.
        const auto before = ResolvedStylesets(Sheet(STYGetStyles(document)));
        for (const DrawStyle& style : stored)
            if (!STYWriteStyle(model, style)) return false;
        RefreshFollowers(model, before, ResolvedStylesets(Sheet(STYGetStyles(document))));
        return true;
    }, undoName);
}

bool LogApplyStyle(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes, const Styles::Style& style, bool preset) {
    if (!document || nodes.empty()) return false;
    const Sheet sheet(STYGetStyles(document));
    Styles::Style inSheet;
    // Following needs a style set the sheet can supply under that name; its stored form then wins
    // over the one passed in, so the object gets the look that later refreshes work from.
    const bool follow = !preset && style.IsStyleSet() && sheet.Get(style.GetName(), true, inSheet);
    Styles::Style resolved = style.IsStyleSet() ? sheet.Resolve(follow ? inSheet : style) : Styles::Style(Styles::StyleCategoryName);
    // A single-category style is wrapped in an otherwise empty set, since STYLendStyle looks only
    // for sub-styles. Its own parent is not resolved.
    if (!style.IsStyleSet()) resolved.SetSubstyle(style);
    return LogChangeInOneStep(*document, TransactionKind::kStyleApply, [&](CDrawModel& model) {
        bool changed = false;
        ForEachObjectIn(model, nodes, [&](const WNodeHandle& node) {
            changed |= model.ModifyData(node, [&](NodeData& data) {
                STYLendStyle(data, resolved);
                if (follow) data.extras.edit().styleName = style.GetName();
            });
        });
        return changed;
    });
}

Styles::Style STYFillStyle(const Fill& fill) {
    Styles::Style style(Styles::FillStyleCategoryName);
    if (fill.IsNone()) style.SetProperty(Styles::Fill_Color, L"none");
    else if (fill.kind == FILL_UNIFORM) style.SetProperty(Styles::Fill_Color, STYColorText(fill.color));
    return style;
}

Styles::Style STYOutlineStyle(const Outline& outline) {
    Styles::Style style(Styles::OutlineStyleCategoryName);
    // Rounded to a whole number, as ReadWidth takes digits only: 2.4 is written as 2 and 2.5 as 3.
    // Negative widths become 0.
    const double width = std::clamp(outline.width, 0.0, kMaxOutlineWidth);
    style.SetProperty(Styles::Outline_Width, QvoString(std::to_wstring(static_cast<long long>(width + 0.5))));
    style.SetProperty(Styles::Outline_Color, STYColorText(outline.color));
    return style;
}

QvoString STYColorText(const CLR_COLORSPEC& color) {
    wchar_t text[8];
    std::swprintf(text, 8, L"%06X", unsigned(ColorToRgb(color) & 0xFFFFFF));
    return text;
}

bool STYReadColorText(const QvoString& text, uint32_t& rgb) {
    if (text.view().size() != 6) return false;
    uint32_t read = 0;
    for (wchar_t c : text.view()) {
        const int digit = c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10
                        : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
        if (digit < 0) return false;
        read = read << 4 | uint32_t(digit);
    }
    rgb = read;
    return true;
}

// Walks up from `parent` and refuses when it meets `name`, a missing or damaged set, or a 33rd
// level, which also ends a loop that does not include `name`. With B based on A, making B the
// parent of A is refused at the second step. An empty `parent` skips the loop and is accepted.
bool STYCanBeParent(const CDrawlibDoc* document, const QvoString& name, const QvoString& parent) {
    const Sheet sheet(STYGetStyles(document));
    Styles::Style ancestor;
    int depth = 0;
    for (QvoString next = parent; !next.IsEmpty(); next = ancestor.GetParent())
        if (next == name || ++depth > kMaxParentDepth || !sheet.Get(next, true, ancestor)) return false;
    return true;
}

// Rewrites the whole stored set with only the parent replaced; going through LogModifyStyles also
// refreshes the objects that follow it or a set based on it.
bool LogReparentStyle(CDrawlibDoc* document, const QvoString& name, const QvoString& parent) {
    Styles::Style set;
    if (!GetStyleset(document, name, set) || !STYCanBeParent(document, name, parent)) return false;
    set.SetParent(parent);
    return LogModifyStyles(document, {set}, TransactionKind::kStyleReparent);
}
