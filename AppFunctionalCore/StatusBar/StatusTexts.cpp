/*
 * Composes the selection, cursor, move and box texts and puts them into the categories of the
 * status bar. A selection passes through WDSMDrawObjectInfo into a SelectionStatusTexts, whose
 * object text, details and two swatches are then shown together. Wording comes from resources with
 * built-in fallbacks, and ComposeStatusText fills in the values. The Format and Compose functions
 * only return text, while the Show, Set and Clear functions reach the bar, which may be absent.
 */
#include "AppFunctionalCore/StatusBar/StatusTexts.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/MultipleObjectText.h"
#include "AppFunctionalCore/StatusBar/ObjectDescription.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "AppFunctionalCore/StatusBar/StatusFillOutline.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "Colour/ColorSpec.h"
#include "DocEngine/DrawModel.h"
#include "CommonUtil/Units.h"
#include "ResourceLib/Resources.h"

// An empty resource counts as missing, so a text deliberately left blank in the resources still
// shows the fallback.
QvoString StatusResource(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

QvoString StatusLegacy(int number, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetLegacyString(L"QZCoreIntl", number);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

// Arguments fill the placeholders strictly from left to right, and %s and %d are treated alike, so
// numbers must arrive already formatted. Surplus arguments are dropped, and placeholders without
// an argument stay as written. Inserted text is not scanned again: a layer named A%s keeps its
// name and takes no argument from a later placeholder.
QvoString ComposeStatusText(const QvoString& format, std::initializer_list<QvoString> args) {
    std::wstring out;
    auto next = args.begin();
    const std::wstring_view text = format.view();
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test lets a percent sign at the very end be copied like an ordinary
        // character.
        if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L's' || text[i + 1] == L'd') &&
            next != args.end()) {
            out += next->view();
            ++next;
            ++i;
        } else {
            out += text[i];
        }
    }
    return QvoString(out);
}

namespace {

QvoString Number(int value) { return QvoString::Format(L"%d", value); }

QvoString GroupText(const WDSMDrawObjectInfo& objects) {
    return ComposeStatusText(StatusResource(L"3312f6f9-6b11-4fcd-985e-8a9d2deec3ac", L"Group of %d Objects"),
                             {Number(objects.GetMemberCount())});
}

// The object text of one object: a group, a symbol or else its description.
QvoString SingleObjectText(const WQZDoc& document, const WDSMDrawObjectInfo& objects, const NodeData& data,
                           int formatId, const QvoString& layerText) {
    switch (objects.GetObjectType()) {
        case WDSMDrawObjectInfo::RECORD_GROUP:
            // A name given to the group wins over the member count; an unnamed group of three
            // reads "Group of 3 Objects" with the fallback wording.
            return ComposeObjectLayerText(formatId, data.name.IsEmpty() ? GroupText(objects) : data.name, layerText);
        case WDSMDrawObjectInfo::RECORD_FIXED_KIND: {
            const QvoString symbol = StatusResource(L"3fa2dbd5-fd60-4f6c-bc5b-d58b6304fc9a", L"Symbol");
            return ComposeObjectLayerText(formatId, data.name.IsEmpty() ? symbol : data.name, layerText);
        }
        default: return BuildObjectDescriptionText(document, objects, formatId, true, true);
    }
}

// A locked object is said to be locked; an effect's part that only its
// control changes, too, and it is named even when it has no text of its own.
QvoString LockedObjectText(const NodeData& data, const QvoString& text, int formatId, const QvoString& layerText) {
    const QvoString locked = StatusResource(L"c8e23a04-499f-4f25-bb2b-45abc160d424", L"Locked");
    if ((data.flags & NODE_LOCKED) || data.lockKind == LOCK_ALL) return locked + L" " + text;
    // Only LOCK_INTERNAL goes on to the test for an empty text; other lock kinds return the
    // description unchanged.
    if (data.lockKind != LOCK_INTERNAL) return text;
    if (!text.IsEmpty()) return locked + L" " + text;
    return ComposeObjectLayerText(formatId, StatusResource(L"cd931654-05e6-48a5-a9fe-5e47b857b225", L"Locked Object"),
                                  layerText);
}

// Curves count their nodes; texts give their place and size; guidelines
// nothing; everything else its box and centre.
QvoString SingleObjectDetails(WQZDoc& document, const WDSMDrawObjectInfo& objects) {
    switch (objects.GetPathType()) {
        case OBJ_CURVE:
            return ComposeStatusText(StatusResource(L"2f77902e-f5fd-48e0-a101-c8da1cf688ee", L"Curve with %d Nodes"),
                                     {Number(objects.GetNumberOfCurveNodes())});
        case OBJ_ARTISTIC_TEXT: {
            // The length of the d12, d22 column gives the vertical scale without the rotation.
            // With d12 = 1.2 and d22 = 1.6 the length is 2, so 12 point text is reported as 24
            // points.
            const MATRIX& m = objects.GetTransformMatrix();
            const double x = std::round(m.tx), y = std::round(m.ty);
            const MATRIX user = GetDocumentUserMatrix(&document);
            // The text's size grows with its vertical scale.
            const double points = objects.GetPointSize() * std::hypot(m.d12, m.d22);
            // The size goes to base units first because the formatting call below converts from
            // them back to points.
            const double size = UNITConvertUnitToBase(UNIT_POINTS, 0.0, points);
            return ComposeStatusText(
                StatusResource(L"c458d2bc-2a97-40d5-830e-fa3c652b536f", L"Position: (%s%s %s) Size: %s %s"),
                {FormatHorizontalValue(&document, user.ApplyX(x, y)), GetListSeparator(),
                 FormatVerticalValue(&document, user.ApplyY(x, y)),
                 UNITConvToUnitAndString(size, UNIT_POINTS, 0.0, StatusPrecision()),
                 UNITGetUnitAsString(UNIT_POINTS, 1)});
        }
        case OBJ_GUIDELINE: return QvoString();
        default: return SelectionBoxText(document);
    }
}

// The incoming value has red in its high colour byte, whereas a COLORREF has red in the lowest.
// 0xFF8000 therefore becomes 0x0080FF.
COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

StatusSwatch FillSwatch(const Fill& fill) {
    StatusSwatch swatch;
    swatch.text = ComposeStatusText(StatusResource(L"34e3970c-558c-4dd5-b13c-b4f3252f64a0", L"Fill: %s"),
                                    {BuildFillStatusText(fill)});
    // The text is already set here, so an object without a fill still gets its wording, while
    // present and colour keep their defaults.
    if (fill.kind == FILL_NONE) return swatch;
    swatch.present = true;
    swatch.colour = ToColorRef(ColorToRgb(fill.color));
    return swatch;
}

StatusSwatch OutlineSwatch(const Outline& outline, const WQZDoc& document) {
    StatusSwatch swatch;
    swatch.text = ComposeStatusText(StatusResource(L"c76c566d-6473-4ab0-a459-b3e6858168e8", L"Outline: %s"),
                                    {BuildOutlineStatusText(document, outline)});
    if (outline.IsNone()) return swatch;
    swatch.present = true;
    swatch.colour = ToColorRef(ColorToRgb(outline.color));
    return swatch;
}

}  // namespace

// Gives null when there is no application object as well as when the application has no bar, so
// callers must test the result.
WDrawStatBar* GetDrawStatusBar() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetDrawStatusBar() : nullptr;
}

SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return SelectionStatusTexts();
    WDSMDrawObjectInfo objects(*model, WDSMSelect(nullptr, model->GetSelection()));
    // The overload below reads counts, kinds, fill and outline from this object, so it has to be
    // initialized before it is passed on.
    objects.InitializeObjectData(true);
    return ComposeSelectionStatusTexts(document, objects);
}

// Three cases share this path. Several objects get a common object text and the box, and their
// swatches stay at the defaults. A single link group gets the same kind of object text, but also
// its fill and outline. Any other single object gets its own description, details and swatches.
SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document, const WDSMDrawObjectInfo& objects) {
    SelectionStatusTexts texts;
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(objects.GetFirstNode()) : nullptr;
    const int count = objects.GetObjectCount();
    // Data can only be non-null when the model is, so this test also covers the uses of model
    // below. Returning here leaves all the texts empty, which blanks the earlier ones when they
    // are shown.
    if (!data || !document.GetSelectionInfo() || count < 1) return texts;
    // Only the direct parent of the first node decides the wording: inside a group the child
    // format is used, otherwise the object format.
    const NodeData* parent = model->GetData(model->GetParent(objects.GetFirstNode()));
    const int formatId = parent && parent->treeType == TREE_GROUP ? kChildOnLayerFormat : kObjectOnLayerFormat;
    // A link group is described as its effect, as several objects are;
    // several objects keep their box and centre in the details.
    if (count != 1 || objects.GetLinkKind() != 0) {
        texts.object = BuildMultipleObjectText(document, objects, formatId, true);
        if (count > 1) {
            texts.details = SelectionBoxText(document);
            return texts;
        }
    } else {
        const NodeData* layer = model->GetData(objects.GetLayer());
        const QvoString layerText = layer ? QvoString(layer->name.view().substr(0, 127)) : QvoString();
        texts.object = LockedObjectText(*data, SingleObjectText(document, objects, *data, formatId, layerText),
                                        formatId, layerText);
    }
    // Reached with exactly one object; a link group shows its box here because SingleObjectDetails
    // would choose by path type.
    texts.details = objects.GetLinkKind() != 0 ? SelectionBoxText(document) : SingleObjectDetails(document, objects);
    texts.fill = FillSwatch(objects.GetFill());
    texts.outline = OutlineSwatch(objects.GetOutline(), document);
    return texts;
}

// The box and centre come from the document's own selection info, not from an object list, so they
// describe the document's selection even if a caller composes texts for another one. Sizes take
// only the drawing scale, while the centre goes through the user matrix and so also counts from
// the ruler origin. With scale 2, edges at 100 and 400 give a width of 600 internal units before
// conversion.
QvoString SelectionBoxText(WQZDoc& document) {
    WSelectionInfo* info = document.GetSelectionInfo();
    if (!info) return QvoString();
    const SelectionBox& box = info->GetSelectionBox();
    const SelectionPoint centre = info->GetSelectionCentre();
    const MATRIX user = GetDocumentUserMatrix(&document);
    const double scale = document.GetDocPrefs().GetDrawingScale();
    return ComposeStatusText(
        StatusResource(L"ee1f6c6f-09cc-4bd1-a3df-c8334fd4dc68", L"Width: %s Height: %s Center: (%s%s %s) %s"),
        {FormatHorizontalValue(&document, std::fabs(scale * (box.right - box.left))),
         FormatVerticalValue(&document, std::fabs(scale * (box.top - box.bottom))),
         FormatHorizontalValue(&document, user.ApplyX(centre.x, centre.y)), GetListSeparator(),
         FormatVerticalValue(&document, user.ApplyY(centre.x, centre.y)), StatusUnitName(&document)});
}

// Uses the document's current selection; without a document or model nothing is shown and the
// result is 0.
int SetSelectionStatusText(WQZDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return model ? SetSelectionStatusText(document, WDSMSelect(nullptr, model->GetSelection())) : 0;
}

// The result 1 means that the texts were composed, not that they were seen: it is also returned
// when there is no bar.
int SetSelectionStatusText(WQZDoc* document, const WDSMSelect& selection) {
    if (!document || !document->GetDrawModel()) return 0;
    WDSMDrawObjectInfo objects(*document->GetDrawModel(), selection);
    objects.InitializeObjectData(true);
    const SelectionStatusTexts texts = ComposeSelectionStatusTexts(*document, objects);
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(texts.object, STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(texts.details, STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(texts.fill, texts.outline);
    }
    // Outside the test for the bar, so the description is refreshed even when the bar is absent.
    ShowSelectionDescriptionStatus(document);
    return 1;
}

// The cast yields null both for no active document and for one of another type, and the call then
// returns 0.
int RefreshSelectionStatusText() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return SetSelectionStatusText(dynamic_cast<WQZDoc*>(app ? app->GetActiveDocument() : nullptr));
}

int ShowCursorPositionStatus(WQZDoc* document, double x, double y) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatCursorPositionText(*document, x, y), STATUSBAR_CURSOR);
    return 1;
}

QvoString FormatMoveText(const WQZDoc& document, double dx, double dy) { return FormatMoveText(document, 20, dx, dy); }

// The displacement is scaled before anything is derived from it, so distance and angle belong to
// the values shown. Unknown kinds give an empty text.
QvoString FormatMoveText(const WQZDoc& document, int kind, double dx, double dy) {
    const double scale = document.GetDocPrefs().GetDrawingScale();
    const double x = dx * scale, y = dy * scale;
    const QvoString unit = StatusUnitName(&document);
    // Limits each number to 19 characters, so an extreme value cannot push the rest of the readout
    // away.
    const auto cut = [](QvoString text) { return text.length() > 19 ? QvoString(text.view().substr(0, 19)) : text; };
    const QvoString xText = cut(FormatHorizontalValue(&document, x)), yText = cut(FormatVerticalValue(&document, y));
    // Half an internal unit is added before formatting: at scale 1, a move by 300 and 400 passes
    // on 500.5.
    const QvoString distance = cut(FormatHorizontalValue(&document, std::sqrt(x * x + y * y) + 0.5));
    switch (kind) {
        case 20:
        case 26: {
            static const QvoString format = StatusResource(L"da29b28e-a9f2-4477-b4ef-85e8912e211f",
                                                           L"Move%sdx: %s %s dy: %s %s Distance: %s Angle: %s");
            // The angle has one fixed decimal place and does not follow the application's
            // precision.
            return ComposeStatusText(format, {QvoString(L" "), xText, unit, yText, unit, distance,
                                              QvoString::Format(L"%.1f", MoveAngle(x, y))});
        }
        case 21:
        case 22:
        case 23:
        case 24: {
            static const struct {
                int number;
                const wchar_t* fallback;
            } kPrefixes[] = {{28900, L"Nudge"}, {28894, L"Super Nudge"}, {28898, L"Micro Nudge"}, {28899, L"Offset"}};
            static const QvoString format =
                StatusResource(L"458a7b4c-d23c-49c3-a3c7-6ef1aa92192a", L"%s dx: %s %s dy: %s %s Distance: %s");
            // The case labels keep the index between 0 and 3, so table order and kinds must change
            // together: kind 23 takes entry 2, Micro Nudge.
            const auto& prefix = kPrefixes[kind - 21];
            return ComposeStatusText(
                format, {StatusLegacy(prefix.number, prefix.fallback), xText, unit, yText, unit, distance});
        }
        case 25: {
            static const QvoString format =
                StatusResource(L"ce87e4b6-0422-476d-9502-30ce5334fd85", L"Shift: dx %s, dy %s (%s, %s) Distance: %s");
            // This format names both units after the two values, so the arguments are ordered
            // differently from the other kinds.
            return ComposeStatusText(format, {xText, yText, unit, unit, distance});
        }
        default: return QvoString();
    }
}

// The signs are dropped, so a width of -300 at scale 2 is formatted as 600.
QvoString FormatBoxSizeText(const WQZDoc& document, double width, double height) {
    const double scale = document.GetDocPrefs().GetDrawingScale();
    static const QvoString format = StatusResource(L"3ab8063c-c775-4550-a01d-3d672ba0ca51", L"Width: %s Height: %s %s");
    return ComposeStatusText(format,
                             {FormatHorizontalValue(&document, std::fabs(width * scale)),
                              FormatVerticalValue(&document, std::fabs(height * scale)), StatusUnitName(&document)});
}

// Writes over the selection's object text but leaves details and swatches alone;
// SetSelectionStatusText brings the object text back.
int ShowMoveStatus(WQZDoc* document, double dx, double dy) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatMoveText(*document, dx, dy), STATUSBAR_OBJECT);
    return 1;
}

int ShowBoxStatus(WQZDoc* document, double width, double height) {
    if (!document) return 0;
    SetStatusBarCategoryText(FormatBoxSizeText(*document, width, height), STATUSBAR_OBJECT);
    return 1;
}

// Without a bar the text is dropped and not kept for later.
void SetStatusBarCategoryText(const QvoString& text, int category) {
    if (WDrawStatBar* bar = GetDrawStatusBar()) bar->SetCustomCategoryText(text, category, nullptr);
}

// Empties just what SetSelectionStatusText writes directly to the bar; the cursor category keeps
// its text.
void ClearObjectStatusText() {
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(StatusSwatch{}, StatusSwatch{});
    }
}
