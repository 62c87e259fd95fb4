/*
 * Builds the status text for a single object: its name or its kind, with details for texts,
 * polygons and bitmaps, and its layer in the long form. BuildObjectDescriptionText gathers what is
 * known into one Described record, answers the simple shapes from a table and passes the other
 * types to their own functions. Their results mostly run through ComposeObjectLayerText, which
 * adds the layer. An object's own name generally wins over the kind text, and the part it plays in
 * a link shows either as a prefix to the name or within the kind text.
 */
#include "AppFunctionalCore/StatusBar/ObjectDescription.h"

#include <iterator>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/BitmapStatusText.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/DrawModel.h"

namespace {

using Info = WDSMDrawObjectInfo;

// Counted in wide characters; the rest of a longer layer name is dropped without a mark.
constexpr size_t kLayerTextLength = 66;

struct Resource {
    const wchar_t* guid;
    const wchar_t* fallback;
    // A null guid stands for "no text" and skips the resource lookup.
    QvoString Get() const { return guid ? StatusResource(guid, fallback) : QvoString(); }
};

// The kind texts of the shapes by the part they play in links; clones and
// masters are marked in the long form only.
struct KindRow {
    int type;
    // `control` serves the short and the long form alike; the last two are used in the long form
    // only.
    Resource plain, control, cloneLong, masterLong;
};

const KindRow kKindRows[] = {
    {OBJ_RECTANGLE,
     {L"21d7a719-7e1d-41aa-9933-1f27634c52b7", L"Rectangle"},
     {L"4aaeba08-b1f5-4aee-9078-0c5d5107e0d5", L"Control Rectangle"},
     {L"3dadcea6-c5bb-4721-911e-1924aeec77b9", L"Clone Rectangle"},
     {L"077fda87-e4fb-4cc1-9591-2acf025eb72f", L"Master Rectangle"}},
    {OBJ_ELLIPSE,
     {L"d7b0f3a3-7a93-444b-ba17-e189f95d0d97", L"Ellipse"},
     {L"20ad4891-6d06-4878-b135-6f3c235a1983", L"Control Ellipse"},
     {L"41cd00ce-2cde-4fd9-a495-5246d0c218fd", L"Clone Ellipse"},
     {L"cb58c4f6-487e-43b8-aa72-bef1fb00a8bd", L"Master Ellipse"}},
    {OBJ_CURVE,
     {L"612fae42-a096-401b-8d67-2797699ce034", L"Curve"},
     {L"8183ef03-77ae-4b4a-8e5e-cd1be83bef8b", L"Control Curve"},
     {L"e8fb2f84-4227-4d8a-ba98-5a7f149700c3", L"Clone Curve"},
     {L"07957788-c001-463a-80d1-2adb9b629512", L"Master Curve"}},
    {OBJ_MESH,
     {L"54b01e90-b85a-4d03-8f60-0e9a967e98ff", L"Mesh Fill"},
     {L"777d4795-775b-4da8-8a9c-3114518f51c3", L"Control Mesh Fill"},
     {L"d6fa7b76-79e1-4412-9a85-bd31eea9b214", L"Clone Mesh Fill"},
     {L"4d36333d-5065-419e-8bf0-9bdb3ab129bb", L"Master Mesh Fill"}},
    {OBJ_COMPONENT,
     {L"9d803a64-1687-4b38-8969-0f5a82e188d9", L"Component"},
     {L"6e921b90-3aac-466e-a1d2-06a7ab110a9c", L"Control Component"},
     {L"146c3cb1-5876-4af6-8ffa-ef3b81474621", L"Clone Component"},
     {L"9faf38de-fdde-4a7a-9b13-7545699d5fab", L"Master Component"}},
};

// Null is an expected answer: it sends the caller on to the types that need their own handling.
const KindRow* KindRowOf(int type) {
    for (const KindRow& row : kKindRows)
        if (row.type == type) return &row;
    return nullptr;
}

// The kind text by the part in links: a control's own text (none without
// one), a clone's and a master's in the long form, else the plain kind.
QvoString KindFor(unsigned control, bool longForm, const Resource& plain, const Resource* link, const Resource& clone,
                  const Resource& master) {
    switch (control) {
        case Info::CONTROL_NONE: return plain.Get();
        case Info::CONTROL_LINK: return link ? link->Get() : QvoString();
        // An unnamed cloned ellipse reads "Clone Ellipse" in the long form and just "Ellipse" in
        // the short one.
        case Info::CONTROL_CLONE: return (longForm ? clone : plain).Get();
        case Info::CONTROL_MASTER: return (longForm ? master : plain).Get();
        default: return QvoString();
    }
}

// Decides whether a named object gets its part in links put before the name. A cloned rectangle
// named Door can read "Clone Door", while a cloned component named Gear stays "Gear", although
// components have clone texts in the table.
bool TakesControlPrefix(int type) {
    switch (type) {
        case OBJ_RECTANGLE: case OBJ_ELLIPSE: case OBJ_CURVE: case OBJ_ARTISTIC_TEXT: case OBJ_BITMAP_IMAGE:
        case OBJ_POLYGON: case OBJ_MESH: return true;
        default: return false;
    }
}

// The id picks the resource in both cases; only the fallback wording differs. Each format takes
// three arguments: object, layer and mode.
QvoString LayerFormat(int formatId) {
    return formatId == kChildOnLayerFormat ? StatusLegacy(kChildOnLayerFormat, L"Child %s on %s%s")
                                           : StatusLegacy(formatId, L"%s on %s%s");
}

// What one call knows of the object it describes.
struct Described {
    // The first three members are references, so a Described must not outlive the call that made
    // it.
    const WQZDoc& document;
    const Info& objects;
    const NodeData& data;
    int formatId;
    bool longForm;
    // `name` is the bare name and `objectText` the same name with any link prefix; both are empty
    // for an unnamed object. `layerText` is filled in the long form only.
    QvoString name, objectText, layerText;
    // With an empty layer text this returns `text` unchanged, so the short form needs no branch of
    // its own.
    QvoString OnLayer(const QvoString& text) const { return ComposeObjectLayerText(formatId, text, layerText); }
};

// A text's kind with its face and style, by its part in links; a plain
// text adds its language (which the engine does not keep: empty).
QvoString DescribeText(const Described& d) {
    const QvoString face = d.objects.GetFontFace(), style = FontStyleText(d.objects.GetFontStyle()), language;
    // Paragraph text never takes a link prefix, so the bare name is enough here, and its part in
    // links does not show.
    if (d.data.objectType == OBJ_PARAGRAPH_TEXT) {
        if (!d.name.IsEmpty()) return d.OnLayer(d.name);
        const Resource paragraph{L"9f58a1c5-bdd1-4b96-8b0c-a7432d472ec8", L"Paragraph Text: %s (%s)%s"};
        return d.OnLayer(ComposeStatusText(paragraph.Get(), {face, style, language}));
    }
    if (!d.objectText.IsEmpty()) return d.OnLayer(d.objectText);
    // Indexed by the control type itself, so the rows must stay in the order of the CONTROL_
    // values. The empty row holds the place of a value without a text.
    static const Resource kByControl[] = {
        {L"f8c6b6a2-6bcd-4553-a9cc-ff65e731e9b6", L"Artistic Text: %s (%s)%s"},
        {nullptr, nullptr},
        {L"4ea0abc2-fee5-4c5b-9a87-82334f125a43", L"Control Artistic Text: %s (%s)"},
        {L"ca6d3b92-0984-46ae-ab55-08128e1756bf", L"Clone Artistic Text: %s (%s)"},
        {L"37577001-3a6e-4eae-a90c-391156802531", L"Master Artistic Text: %s (%s)"},
    };
    const unsigned control = d.objects.GetControlType();
    // The size test comes first so that an unexpected control type cannot read past the table;
    // such values and the empty row fall to the plain text below.
    if (control < std::size(kByControl) && kByControl[control].guid)
        return d.OnLayer(ComposeStatusText(kByControl[control].Get(), {face, style, language}));
    return d.OnLayer(StatusResource(L"2e78db0c-db66-456e-8a70-d55ca636327e", L"Artistic Text"));
}

QvoString DescribePolygon(const Described& d) {
    // The number of sides is shown as the number of points, for stars as well as polygons.
    const QvoString points = QvoString::Format(L"%d", static_cast<int>(d.data.geometry.sides));
    static const QvoString withPoints =
        StatusResource(L"d6cf641b-097f-41df-8e56-cc50790c20ae", L"%s with %s Points on %s%s");
    const unsigned control = d.objects.GetControlType();
    // Handled before the name test below, so a named control polygon still shows its points.
    // KindFor gets no control text further down and relies on this branch having returned.
    if (control == Info::CONTROL_LINK) {
        const QvoString text = d.objectText.IsEmpty()
                                   ? StatusResource(L"caba808f-292d-4d1f-b08a-76b489534275", L"Control Polygon")
                                   : d.objectText;
        return ComposeStatusText(withPoints, {text, points, d.layerText, QvoString()});
    }
    // A named polygon shows its name without the number of points.
    if (!d.objectText.IsEmpty()) return d.longForm ? d.OnLayer(d.objectText) : d.objectText;
    // The engine's stars are all simple (no complex stars).
    const Resource plain = d.data.geometry.star ? Resource{L"0e550b75-4b4f-4953-846e-a7dc677ed56c", L"Star"}
                                                : Resource{L"c372d0d6-88a8-4f51-b910-5449b281b374", L"Polygon"};
    const QvoString kind = KindFor(control, d.longForm, plain, nullptr,
                                   {L"b65d5e1f-d2c3-450e-8688-304dc80561b8", L"Clone Polygon"},
                                   {L"05b19c92-b1ba-488e-a032-85ac9d462a10", L"Master Polygon"});
    // An unnamed star with five sides on Layer 1 reads "Star with 5 Points on Layer 1". The empty
    // last argument fills the place that follows the layer.
    return d.longForm ? ComposeStatusText(withPoints, {kind, points, d.layerText, QvoString()}) : kind;
}

QvoString OrKind(const QvoString& objectText, const Resource& kind) {
    return objectText.IsEmpty() ? kind.Get() : objectText;
}

// The part of a path after its last folder separator.
QvoString FileNameOf(const QvoString& path) {
    // Both kinds of slash count, so "art/logo.png" gives "logo.png"; a path without one is
    // returned whole, and one that ends in a slash gives an empty name.
    const size_t cut = path.view().find_last_of(L"\\/");
    return cut == std::wstring_view::npos ? path : QvoString(path.view().substr(cut + 1));
}

QvoString DescribeBitmap(const Described& d) {
    // The engine marks no bitmap as watermarked, sourced or masked.
    const QvoString kind =
        d.objectText.IsEmpty()
            ? KindFor(d.objects.GetControlType(), d.longForm, {L"47a61c93-f6c0-4ed7-adf1-1bc9cdea0664", L"Bitmap"},
                      nullptr, {L"b849c2da-47ce-4fbe-b1be-f90363861e8b", L"Clone Bitmap"},
                      {L"1e26f1a7-df22-4c05-9191-6bb4d04dd62a", L"Master Bitmap"})
            : QvoString();
    // `kind` is worked out only for an unnamed bitmap, so at most one of the two texts is filled
    // here.
    if (!d.longForm) return kind.IsEmpty() ? d.objectText : kind;
    // Needs a node that holds bitmap content; the switch in BuildObjectDescriptionText calls this
    // for bitmap nodes only.
    const QvoString& linkedFile = d.data.geometry.bitmap->linkedFile;
    const QvoString part = !linkedFile.IsEmpty()     ? kind + L" (" + FileNameOf(linkedFile) + L")"
                           : !d.objectText.IsEmpty() ? d.objectText
                                                     : kind;
    static const QvoString format = StatusResource(L"d1c85913-5215-4861-a8e7-9283c098d795", L"%s %s on %s, %s%s");
    // An unnamed bitmap linked to logo.png and drawn at 300 dpi on Layer 1 gives "Bitmap
    // (logo.png) (32-bit) on Layer 1, 300 x 300 dpi"; the link adds "Linked " in front at the end.
    const QvoString text = ComposeStatusText(
        format, {part, BuildBitmapStatusText(d.data), d.layerText,
                 FormatBitmapResolutionText(d.data, d.document.GetDocPrefs().GetPixelPreview()), QvoString()});
    if (linkedFile.IsEmpty()) return text;
    return StatusResource(L"be492d29-1237-461b-8f49-ff7bafd13fa7", L"Linked") + L" " + text;
}

}  // namespace

// Each text ends in a space, as callers set it directly before a name or put it into a group
// format. Objects outside links get an empty prefix, so it can be added without a test.
QvoString LinkPartPrefix(unsigned controlType) {
    switch (controlType) {
        case Info::CONTROL_LINK: return StatusResource(L"a8e1546e-5f3e-4338-8d73-083f63924731", L"Control ");
        case Info::CONTROL_CLONE: return StatusResource(L"b3d88d50-77e9-422b-8d9e-d14c5bf456db", L"Clone ");
        case Info::CONTROL_MASTER: return StatusResource(L"c682d78f-3619-4bf4-af4c-4e641ea1ed80", L"Master ");
        default: return QvoString();
    }
}

QvoString FontStyleText(int fontStyle) {
    static const wchar_t* const kFallbacks[] = {L"Normal", L"Bold", L"Italic", L"Bold-Italic"};
    // The mask drops other style bits, which keeps the index within the four fallbacks; bold and
    // italic together pick the last one.
    return StatusLegacy(DSMGetFontStyleStringID(fontStyle), kFallbacks[fontStyle & (DSM_FONT_BOLD | DSM_FONT_ITALIC)]);
}

QvoString ComposeObjectLayerText(int formatId, const QvoString& objectText, const QvoString& layerText, int modeId,
                                 bool watermark) {
    // The order of the steps places the marks: the first joins the object before the layer is
    // added, the second ends the whole text. "Bitmap" on Layer 1 with a watermark becomes "Bitmap
    // (Watermark) on Layer 1 -  Watermarked".
    QvoString text = objectText;
    if (watermark) text += StatusResource(L"561ab51f-de52-444b-aca4-5f9ff3003500", L" (Watermark)");
    // Without a layer neither the format nor the mode is used, and the object text stands alone.
    if (!layerText.IsEmpty()) {
        const QvoString mode = modeId ? StatusLegacy(modeId, L"") : QvoString();
        text = ComposeStatusText(LayerFormat(formatId), {text, layerText, mode});
    }
    if (watermark) text += L" -  " + StatusResource(L"c896f3d2-cf15-4fd2-8939-6eac10f8b812", L"Watermarked");
    return text;
}

QvoString BuildObjectDescriptionText(const WQZDoc& document, const WDSMDrawObjectInfo& objects, int formatId,
                                     bool withControlPrefix, bool longForm) {
    const CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(objects.GetFirstNode()) : nullptr;
    // Covers a missing model as well as a record whose first node has no data.
    if (!data) return QvoString();
    // Filled by position, so the values must follow the order of the members in Described; the
    // last two start empty and are set below.
    Described d{document, objects, *data, formatId, longForm, data->name, {}, {}};
    // For an unnamed object objectText stays empty even if a prefix is wanted. The describing
    // functions take that as the sign to use a kind text, which carries its own "Control" or
    // "Clone".
    if (!d.name.IsEmpty()) {
        const bool prefixed = withControlPrefix && TakesControlPrefix(data->objectType);
        d.objectText = (prefixed ? LinkPartPrefix(objects.GetControlType()) : QvoString()) + d.name;
    }
    // The short form does not look up the layer at all; in the long form a missing layer has the
    // same effect, an empty layer text.
    if (const NodeData* layer = longForm ? model->GetData(objects.GetLayer()) : nullptr)
        d.layerText = QvoString(layer->name.view().substr(0, kLayerTextLength));

    // Types with a row are finished here, so the switch below is reached only by those without
    // one.
    if (const KindRow* row = KindRowOf(data->objectType)) {
        if (!d.objectText.IsEmpty()) return d.OnLayer(d.objectText);
        return d.OnLayer(
            KindFor(objects.GetControlType(), longForm, row->plain, &row->control, row->cloneLong, row->masterLong));
    }
    switch (static_cast<int>(data->objectType)) {
        case OBJ_ARTISTIC_TEXT:
        case OBJ_PARAGRAPH_TEXT: return DescribeText(d);
        case OBJ_POLYGON: return DescribePolygon(d);
        case OBJ_BITMAP_IMAGE: return DescribeBitmap(d);
        case OBJ_GUIDELINE:
            return d.OnLayer(OrKind(d.objectText, {L"8e3453a0-f7ef-4bd4-87b4-28536104b812", L"Guideline"}));
        // No OLE client names the object's type: the kind stands for it.
        case OBJ_OLE: return d.OnLayer(OrKind(d.objectText, {L"0d4ab0b6-5e3c-4e0f-9b8e-2f6f3b1c7a41", L"OLE Object"}));
        // A type unknown to both the table and this switch has no description, even if the object
        // has a name.
        default: return QvoString();
    }
}
