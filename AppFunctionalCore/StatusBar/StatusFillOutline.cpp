/*
 * Turns a fill or an outline into the words shown beside the status bar's swatches. Both builders
 * rely on BuildColourText for plain colours, which prefers the colour's own name and falls back to
 * its component values. Other fills are named by their kind alone, while outlines add a width in
 * the document's unit. An empty text means there is nothing to name, which differs from the word
 * "None" for an absent fill or outline.
 */
#include "AppFunctionalCore/StatusBar/StatusFillOutline.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/StatusFormat.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "Colour/ColourText.h"
#include "CommonUtil/Units.h"

namespace {

// Stands in for a missing name. Components are printed as stored, with no rescaling, so both CMYK
// models share one format but keep their own ranges.
QvoString ComponentsText(const CLR_COLORSPEC& colour) {
    const auto& c = colour.components;
    switch (colour.model) {
        case CLR_MODEL_RGB: return QvoString::Format(L"R:%d G:%d B:%d", c[0], c[1], c[2]);
        case CLR_MODEL_CMYK:
        case CLR_MODEL_CMYK255: return QvoString::Format(L"C:%d M:%d Y:%d K:%d", c[0], c[1], c[2], c[3]);
        case CLR_MODEL_GREY: return QvoString::Format(L"Gray:%d", c[0]);
        default: return ColourText(colour);
    }
}

QvoString NoneText() { return StatusResource(L"d63c04a6-fa63-487b-9815-1f0086b88b98", L"None"); }

}  // namespace

QvoString BuildColourText(const CLR_COLORSPEC& colour, const QvoString& prefix) {
    // Without a colour the prefix is dropped too, so it never stands alone.
    if (colour.model == CLR_MODEL_NONE) return QvoString();
    const QvoString name = colour.name.IsEmpty() ? ComponentsText(colour) : colour.name;
    // For spot colours the first component is the tint. They return here, so no RGB code is added.
    if (colour.model == CLR_MODEL_SPOT) {
        static const QvoString format = StatusResource(L"19ce321e-48e5-4f69-baa2-bfde39b3a7d5", L"%sTint %s %s");
        return ComposeStatusText(format, {prefix, QvoString::Format(L"%d", colour.components[0]), name});
    }
    QvoString text = prefix + name;
    if (colour.model == CLR_MODEL_RGB) {
        const auto& c = colour.components;
        // Packs the components as red, green, blue: 255, 128, 0 becomes 0xFF8000 and reads "
        // (#FF8000)". The mask holds the code to six digits.
        text += QvoString::Format(L" (#%06X)", static_cast<unsigned>((c[0] << 16) + (c[1] << 8) + c[2]) & 0xffffffu);
    }
    return text;
}

QvoString BuildFillStatusText(const Fill& fill) {
    switch (fill.kind) {
        case FILL_NONE: return NoneText();
        case FILL_UNIFORM: return BuildColourText(fill.color);
        case FILL_FOUNTAIN: return StatusResource(L"5ba01af9-07ee-4aa4-912e-da7e864ace2c", L"Fountain");
        case FILL_TWO_COLOR_PATTERN:
        case FILL_TWO_COLOR_PATTERN_ALT:
            return StatusResource(L"8a784ef9-8d7d-4375-85be-885646e5788a", L"Two-Color Pattern");
        case FILL_BITMAP_PATTERN: return StatusResource(L"e4146723-57f5-478d-90f2-cf7b3e5fb568", L"Bitmap Pattern");
        case FILL_VECTOR_PATTERN: return StatusResource(L"4f0f5bb8-9e6e-4c30-8925-5a7db73fcb95", L"Vector Pattern");
        case FILL_TEXTURE: return StatusResource(L"a557980c-de06-4e8d-a2fa-75cf5281301c", L"Texture");
        case FILL_HATCH: return StatusResource(L"b2ab49ab-7516-47c9-b19c-d32ff7d7f6d0", L"Hatch");
        // PostScript fills keep no display name here; other kinds have no text.
        default: return QvoString();
    }
}

QvoString BuildOutlineStatusText(const WQZDoc& document, const Outline& outline) {
    // Comes before the width test, so an absent outline reads "None" whatever width it still
    // carries.
    if (outline.IsNone()) return NoneText();
    const QvoString colour = BuildColourText(outline.color);
    // An exact comparison: 762 reads as a hairline, while 763 is shown as a number with its unit.
    if (outline.width == kHairlineWidth)
        return ComposeStatusText(StatusResource(L"37ebe889-24fb-4504-ab41-88e69878e957", L"%s Hairline"), {colour});
    int unit = document.GetDocPrefs().GetUnit();
    // A unit of 0 is replaced by inches so that the number and the unit name below agree.
    if (unit == 0) unit = UNIT_INCHES;
    return ComposeStatusText(StatusResource(L"f1fb4c85-9b5e-43dd-8d2b-e501a6cc4644", L"%s %s %s"),
                             {colour, FormatUnitValue(outline.width, unit, 0.0), UNITGetUnitAsString(unit, 4)});
}
