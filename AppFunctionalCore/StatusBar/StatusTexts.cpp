#include "AppFunctionalCore/StatusBar/StatusTexts.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "Colour/ColorSpec.h"
#include "DocEngine/DrawModel.h"
#include "CommonUtil/Units.h"
#include "ResourceLib/Resources.h"

namespace {

QvoString Res(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

}  // namespace

QvoString ComposeStatusText(const QvoString& format, std::initializer_list<QvoString> args) {
    std::wstring out;
    auto next = args.begin();
    const std::wstring_view text = format.view();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L's' || text[i + 1] == L'd') && next != args.end()) {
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

// The kind's name of an object type.
QvoString KindName(const NodeData& data, int members) {
    if (data.treeType == TREE_GROUP)
        return ComposeStatusText(Res(L"3312f6f9-6b11-4fcd-985e-8a9d2deec3ac", L"Group of %d Objects"), {Number(members)});
    if (data.treeType == TREE_LINK_GROUP) return Res(L"2175e254-4ed5-4c84-8925-8ddd4bb37557", L"Effect Group");
    switch (data.objectType) {
        case OBJ_RECTANGLE: return Res(L"21d7a719-7e1d-41aa-9933-1f27634c52b7", L"Rectangle");
        case OBJ_ELLIPSE: return Res(L"d7b0f3a3-7a93-444b-ba17-e189f95d0d97", L"Ellipse");
        case OBJ_CURVE: return Res(L"612fae42-a096-401b-8d67-2797699ce034", L"Curve");
        case OBJ_ARTISTIC_TEXT: return Res(L"48472139-2ca1-4191-9080-e263d41688d3", L"Artistic Text");
        case OBJ_BITMAP_IMAGE: return Res(L"a0273bcd-1368-4899-a018-63c3e4537f60", L"Bitmap");
        case OBJ_PARAGRAPH_TEXT: return Res(L"891d93d9-0d3c-40f6-bc45-f0c69775684d", L"Paragraph Text");
        case OBJ_POLYGON: return Res(L"c372d0d6-88a8-4f51-b910-5449b281b374", L"Polygon");
        case OBJ_GUIDELINE: return Res(L"96ee8805-88f0-411a-989d-7bdb93889aee", L"Guideline");
        default: return Res(L"6a08351d-9cbd-4e17-b5c2-8201a727d3d9", L"Object");
    }
}

QvoString LayerName(const CDrawModel& model, const WNodeHandle& node) {
    const NodeData* layer = model.GetData(model.GetLayerOf(node));
    return layer ? layer->name : QvoString();
}

QvoString ColourCode(std::uint32_t rgb) { return QvoString::Format(L" (#%06X)", rgb & 0xffffffu); }

COLORREF ToColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

StatusSwatch FillSwatch(const Fill& fill) {
    StatusSwatch swatch;
    if (fill.kind == FILL_NONE) {
        swatch.text = Res(L"93c242f2-ab0e-4641-aa23-c0fcbd94d812", L"Fill: None");
        return swatch;
    }
    const std::uint32_t rgb = ColorToRgb(fill.color);
    swatch.present = true;
    swatch.colour = ToColorRef(rgb);
    swatch.text = Res(L"34e3970c-558c-4dd5-b13c-b4f3252f64a0", L"Fill:") + ColourCode(rgb);
    return swatch;
}

StatusSwatch OutlineSwatch(const Outline& outline, int unit) {
    StatusSwatch swatch;
    if (outline.IsNone()) {
        swatch.text = Res(L"cb7c51a3-b5e7-4719-9d48-f38e52249dce", L"Outline: None");
        return swatch;
    }
    const std::uint32_t rgb = ColorToRgb(outline.color);
    swatch.present = true;
    swatch.colour = ToColorRef(rgb);
    swatch.text = ComposeStatusText(Res(L"c76c566d-6473-4ab0-a459-b3e6858168e8", L"Outline: %s"),
                          {FormatStatusLength(outline.width, unit)}) +
                  ColourCode(rgb);
    return swatch;
}

}  // namespace

WDrawStatBar* GetDrawStatusBar() {
    WQZApp* app = WQZApp::Get();
    return app ? app->GetDrawStatusBar() : nullptr;
}

QvoString FormatStatusLength(double documentUnits, int unit) {
    const double value = UNITConvertBaseToUnit(unit, 0, DocUnits::ToInternal(documentUnits));
    QvoString number = QvoString::Format(L"%.3f", std::round(value * 1000) / 1000);
    std::wstring text = number.wstr();
    while (!text.empty() && text.back() == L'0') text.pop_back();
    if (!text.empty() && text.back() == L'.') text.pop_back();
    if (text == L"-0") text = L"0";
    return QvoString(text) + L" " + UNITGetUnitAsString(unit, 1);
}

SelectionStatusTexts ComposeSelectionStatusTexts(WQZDoc& document) {
    SelectionStatusTexts texts;
    const CDrawModel* model = document.GetDrawModel();
    WSelectionInfo* info = document.GetSelectionInfo();
    if (!model || !info || info->GetSelectedCount() < 1) return texts;
    const int unit = document.GetDocPrefs().GetUnit();
    const WNodeHandle first = info->GetFirstSelected();
    const NodeData* data = model->GetData(first);
    const int count = info->GetSelectedCount();
    if (count == 1 && data) {
        texts.object = ComposeStatusText(Res(L"345b96e2-9c5f-4e75-832b-459a9718c1e6", L"%s on %s"),
                               {KindName(*data, static_cast<int>(model->GetChildren(first).size())),
                                LayerName(*model, first)});
        texts.fill = FillSwatch(data->fill);
        texts.outline = OutlineSwatch(data->outline, unit);
    } else {
        texts.object = ComposeStatusText(Res(L"45f3a796-dac5-487e-a1bb-773c680707ce", L"%d Objects Selected on %s"),
                               {Number(count), LayerName(*model, first)});
    }
    const SelectionBox& box = info->GetSelectionBox();
    const SelectionPoint centre = info->GetSelectionCentre();
    texts.details = ComposeStatusText(Res(L"ee1f6c6f-09cc-4bd1-a3df-c8334fd4dc68", L"Width: %s Height: %s Center: (%s, %s)"),
                            {FormatStatusLength(box.right - box.left, unit), FormatStatusLength(box.top - box.bottom, unit),
                             FormatStatusLength(centre.x, unit), FormatStatusLength(centre.y, unit)});
    return texts;
}

int SetSelectionStatusText(WQZDoc* document) {
    if (!document) return 0;
    const SelectionStatusTexts texts = ComposeSelectionStatusTexts(*document);
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(texts.object, STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(texts.details, STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(texts.fill, texts.outline);
    }
    ShowSelectionDescriptionStatus(document);
    return 1;
}

int RefreshSelectionStatusText() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return SetSelectionStatusText(dynamic_cast<WQZDoc*>(app ? app->GetActiveDocument() : nullptr));
}

int ShowCursorPositionStatus(WQZDoc* document, double x, double y) {
    if (!document) return 0;
    const int unit = document->GetDocPrefs().GetUnit();
    // The list separator of the status texts: deterministic, whatever the locale.
    const QvoString text = QvoString::Format(L"( %-6ls%ls %-6ls )", FormatStatusLength(x, unit).c_str(), L",",
                                             FormatStatusLength(y, unit).c_str());
    SetStatusBarCategoryText(text, STATUSBAR_CURSOR);
    return 1;
}

int ShowMoveStatus(WQZDoc* document, double dx, double dy) {
    if (!document) return 0;
    const int unit = document->GetDocPrefs().GetUnit();
    SetStatusBarCategoryText(Res(L"46d5055e-4a70-4b35-a6e8-f9fb1cd5934f", L"Move"), STATUSBAR_OBJECT);
    SetStatusBarCategoryText(ComposeStatusText(Res(L"6132b13c-b8e1-44d2-bc6a-8a3f99417e16", L"Offset: %s, %s"),
                                     {FormatStatusLength(dx, unit), FormatStatusLength(dy, unit)}),
                             STATUSBAR_DETAILS);
    return 1;
}

int ShowBoxStatus(WQZDoc* document, double width, double height) {
    if (!document) return 0;
    const int unit = document->GetDocPrefs().GetUnit();
    SetStatusBarCategoryText(ComposeStatusText(Res(L"f4c1b7de-2a8e-4d0b-9b55-3c1f0e6d7a21", L"Width: %s Height: %s"),
                                     {FormatStatusLength(width, unit), FormatStatusLength(height, unit)}),
                             STATUSBAR_DETAILS);
    return 1;
}

void SetStatusBarCategoryText(const QvoString& text, int category) {
    if (WDrawStatBar* bar = GetDrawStatusBar()) bar->SetCustomCategoryText(text, category, nullptr);
}

void ClearObjectStatusText() {
    if (WDrawStatBar* bar = GetDrawStatusBar()) {
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_OBJECT, nullptr);
        bar->SetCustomCategoryText(QvoString(), STATUSBAR_DETAILS, nullptr);
        bar->SetSwatches(StatusSwatch{}, StatusSwatch{});
    }
}
