// The document's style sets and single-category styles as the styles
// library sees them (Styles::Style), kept in the document's style sheet
// (DrawStyles.h): a style set is an object style, its parent the style it
// is based on; paragraph and character styles are single-category styles.
// Objects follow a style set by name (their extras' styleName) and carry
// its fills and outlines as their own attributes, so every change of a
// style set is one undo step that also brings its followers in step, and
// the renderer draws what the style says.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Styles/Style.h"

class CDrawlibDoc;

// The default style sets every document may hold.
inline constexpr const wchar_t* kDefaultGraphicStyleName = L"Default graphic";
inline constexpr const wchar_t* kDefaultArtisticTextStyleName = L"Default artistic text";
inline constexpr const wchar_t* kDefaultParagraphTextStyleName = L"Default paragraph text";
bool IsDefaultStyle(const QvoString& name);
// The name a user sees: the sheet keeps display names.
QvoString ConvertStyleNameToUIName(const QvoString& name);

// The style of that name: a style set first, else a paragraph or character
// style. False when the sheet holds none or its definition is damaged.
bool STYGetStyle(const CDrawlibDoc* document, const QvoString& name, Styles::Style& style);
// The style set of that name.
bool GetStyleset(const CDrawlibDoc* document, const QvoString& name, Styles::Style& styleSet);
// The style sets found for the names, in their order; missing ones are skipped.
std::vector<Styles::Style> GetStylesets(const CDrawlibDoc* document, const std::vector<QvoString>& names);
// The names of the sheet's styles of a category (StyleCategoryName: the
// style sets), in sheet order.
std::vector<QvoString> STYGetStyleNames(const CDrawlibDoc* document, const Styles::PropertyKey& category);
// What the style set gives its followers: its parents' properties under
// its own, each sub-style's parent under the sub-style; parents end at a
// missing name, a loop or 32 levels.
Styles::Style STYResolveStyleset(const CDrawlibDoc* document, const Styles::Style& styleSet);

// Gives one object the fills and outlines a resolved style set holds;
// values that do not read as their key's kind leave the attribute alone.
void STYLendStyle(NodeData& data, const Styles::Style& resolved);
// A fill or outline as the properties of a single-category style: a
// uniform fill's colour or "none" (other fills give no property), an
// outline's width and colour.
Styles::Style STYFillStyle(const Fill& fill);
Styles::Style STYOutlineStyle(const Outline& outline);
// A colour as style properties keep it (RRGGBB).
QvoString STYColorText(const CLR_COLORSPEC& color);
// Reads RRGGBB; false for any other text.
bool STYReadColorText(const QvoString& text, uint32_t& rgb);
// Whether `parent` (empty: none) may become the parent of the style set
// `name`: a style set of the sheet that neither is it nor inherits from it.
bool STYCanBeParent(const CDrawlibDoc* document, const QvoString& name, const QvoString& parent);

// Writes the styles (style sets, paragraph or character styles) into the
// sheet as one undo step (inside the open one when a step is open), with
// every object whose look the change alters brought in step. False,
// nothing changed, for a style of another category or without a name.
bool LogModifyStyles(CDrawlibDoc* document, const std::vector<Styles::Style>& styles, int kind,
                     const QvoString& undoName = QvoString());
// Gives the objects (and the objects inside the groups among them) the
// style's fills and outlines, one step. A style set of the sheet they then
// follow by name; a preset (`preset` true) or any other style lends its
// properties only.
bool LogApplyStyle(CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes, const Styles::Style& style,
                   bool preset);
// Makes `parent` the parent of the style set `name` (empty: none), one
// step. False for a missing style set or parent, or a parent that is the
// style set or inherits from it.
bool LogReparentStyle(CDrawlibDoc* document, const QvoString& name, const QvoString& parent);
