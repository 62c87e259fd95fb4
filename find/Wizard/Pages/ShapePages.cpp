/*
 * Runs the polygon, star and complex-star pages from one body. A shell's BindBody points the body
 * at its block in the find record; from then on the table's accessors read and write that block
 * directly, so edits need no later copying. Beside it m_sample keeps the sides and the sharpness
 * or complexity for the preview, and the setters of those values must update both. UpdateState
 * then settles the page's state from the checks.
 */
#include "find/Wizard/Pages/ShapePages.h"

#include <cmath>

#include "Win32/Gdi.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"
#include "find/Replace/WidthUnitItems.h"

using FindCriteria::PolygonCriteria;

namespace {

constexpr COLORREF kSampleColour = 0x00404040;
constexpr COLORREF kFrameColour = 255;

void DrawLines(HDC dc, const std::vector<POINT>& points, COLORREF colour) {
    if (points.size() < 2) return;
    HPEN pen = CreatePen(0, 1, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    // The old pen goes back first, because GDI objects must not be deleted while selected into a
    // device context.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

}  // namespace

void ShapePreview::Draw(HDC dc, const RECT& rect) {
    if (!SanitizeDrawParams(dc, rect)) return;
    const RECT inner{rect.left + 5, rect.top + 5, rect.right - 5, rect.bottom - 5};
    // The sample is fetched anew at each draw. The margin takes 10 pixels each way, so a rectangle
    // 10 or fewer wide or high shows the frame alone.
    if (inner.right > inner.left && inner.bottom > inner.top) DrawLines(dc, m_sample().Outline(inner), kSampleColour);
    // The right and bottom of a RECT lie outside the rectangle, hence the minus one; the first
    // corner is repeated to close the line.
    const std::vector<POINT> frame{{rect.left, rect.top}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1},
                                   {rect.left, rect.bottom - 1}, {rect.left, rect.top}};
    DrawLines(dc, frame, kFrameColour);
}

std::shared_ptr<Framework::IImage> ShapePageDS::PreviewList::CreateImage(const QvoString&) {
    // The key is ignored: whatever is asked for, the image draws this page's shape. It holds a
    // plain pointer, so the page must outlive its drawing.
    return std::make_shared<ShapePreview>([page = &m_page] { return page->Sample(); });
}

ShapePageDS::ShapePageDS() {
    m_document.LoadFromText(L"<ShapePageDS/>");
    m_widthUnits = m_document.GetRootElement().AppendChild(L"container");
    m_heightUnits = m_document.GetRootElement().AppendChild(L"container");
    m_sample.sides = 0;
    m_sample.complexity = 0;
    m_sample.maxComplexity = 1;
    m_sample.sharpness = 0;
    AddPostConstructCallback([this] { BuildTable(); });
}

// The checks are NumSides, Width, Height and Sharpness; the values they govern are NumOfSides,
// WidthPolygon, HeightPolygon and SharpnessStar. The helper lambdas capture by reference and die
// with this call, while the accessors they register outlive it and so capture by value.
void ShapePageDS::BuildTable() {
    using CriteriaPages::RegisterFunctions;
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    RegisterIntAccessors(table, L"PageEnabled", Binding::Getter<int>::FromMember(this, &ShapePageDS::GetPageEnabled),
                         Binding::Setter<int>::FromMember(this, &ShapePageDS::SetPageEnabled));
    // A check of the bound block: stored as given, announced by name.
    auto check = [&](const wchar_t* name, int index) {
        RegisterFunctions<int>(
            table, name, [this, index] { return static_cast<int>(Block().checks[index]); },
            [this, index, name](const int& value) {
                Block().checks[index] = static_cast<std::uint32_t>(value);
                NotifyPropertyChanged(name);
            });
    };
    auto constant = [&](const wchar_t* name, double value) {
        RegisterFunctions<double>(table, name, [value] { return value; });
    };
    auto scale = [&](const wchar_t* name) { RegisterFunctions<double>(table, name, &CriteriaPages::GetDocumentScale); };
    auto size = [&](const wchar_t* name, double PolygonCriteria::*field) {
        RegisterFunctions<double>(
            table, name, [this, field] { return Block().*field; },
            [this, field, name](const double& value) {
                Block().*field = value;
                NotifyPropertyChanged(name);
            });
    };
    check(L"NumSides", 0);
    RegisterIntAccessors(table, L"Sharpness", Binding::Getter<int>::FromMember(this, &ShapePageDS::GetSharpness),
                         Binding::Setter<int>::FromMember(this, &ShapePageDS::SetSharpness));
    check(L"Width", 1);
    check(L"Height", 2);
    RegisterDoubleAccessors(table, L"NumOfSides", Binding::Getter<double>::FromMember(this, &ShapePageDS::GetNumOfSides),
                            Binding::Setter<double>::FromMember(this, &ShapePageDS::SetNumOfSides));
    RegisterFunctions<double>(table, L"NumOfSidesMinValue",
                              [this] { return static_cast<double>(static_cast<std::int32_t>(Block().lowestPoints)); });
    RegisterFunctions<double>(table, L"NumOfSidesMaxValue",
                              [this] { return static_cast<double>(static_cast<std::int32_t>(Block().highestPoints)); });
    scale(L"NumOfSidesScale");
    RegisterDoubleAccessors(table, L"SharpnessStar",
                            Binding::Getter<double>::FromMember(this, &ShapePageDS::GetSharpnessStar),
                            Binding::Setter<double>::FromMember(this, &ShapePageDS::SetSharpnessStar));
    constant(L"SharpnessStarMinValue", 1.0);
    RegisterDoubleAccessors(table, L"SharpnessStarMaxValue",
                            Binding::Getter<double>::FromMember(this, &ShapePageDS::GetSharpnessStarMaxValue));
    RegisterFunctions<int>(table, L"IsSharpnessVisible", [this] { return IsPolygon() ? 0 : 1; });
    size(L"WidthPolygon", &PolygonCriteria::first);
    constant(L"WidthPolygonMinValue", CriteriaPages::kLowestSize);
    constant(L"WidthPolygonMaxValue", CriteriaPages::kHighestSize);
    scale(L"WidthPolygonScale");
    RegisterFunctions<int>(table, L"WidthDisplayUnit", [this] { return static_cast<int>(Block().firstUnit); });
    size(L"HeightPolygon", &PolygonCriteria::second);
    constant(L"HeightPolygonMinValue", CriteriaPages::kLowestSize);
    constant(L"HeightPolygonMaxValue", CriteriaPages::kHighestSize);
    scale(L"HeightPolygonScale");
    RegisterFunctions<int>(table, L"HeightDisplayUnit", [this] { return static_cast<int>(Block().secondUnit); });
    AddXmlNodePropertyAlt(table, this, L"SelectedWidth", &ShapePageDS::GetSelectedWidth, &ShapePageDS::SetSelectedWidth);
    // The list goes out as a clone, so SetSelectedWidth cannot rely on node identity and goes by
    // the index attribute.
    RegisterFunctions<WXmlNode>(table, L"WidthItems", [this] { return m_widthUnits.Clone(true); });
    AddXmlNodePropertyAlt(table, this, L"SelectedHeight", &ShapePageDS::GetSelectedHeight,
                          &ShapePageDS::SetSelectedHeight);
    RegisterFunctions<WXmlNode>(table, L"HeightItems", [this] { return m_heightUnits.Clone(true); });
    AddXmlNodePropertyAlt(table, this, L"PolygonPreviewXmlItem", &ShapePageDS::GetPolygonPreviewXmlItem);
    RegisterImageListAccessors(table, L"PolygonPreviewImage",
                               Binding::Getter<Framework::ImageList>::FromMember(this, &ShapePageDS::GetPolygonPreviewImage));
    RegisterCommand(table, L"OnReset", this, &ShapePageDS::OnReset);
}

// Falls back to m_unbound when the bound kind has no block, as before Bind, so callers need no
// null test; what is written there reaches no record. A kind that is neither star counts as
// polygon.
PolygonCriteria& ShapePageDS::Block() {
    PolygonCriteria* block = m_binding.kind == ShapeBinding::Star          ? m_binding.star
                             : m_binding.kind == ShapeBinding::ComplexStar ? m_binding.complexStar
                                                                           : m_binding.polygon;
    return block ? *block : m_unbound;
}

void ShapePageDS::Bind(const ShapeBinding& binding, int pageNumber) {
    m_binding = binding;
    m_pageNumber = pageNumber;
    for (WXmlNode* list : {&m_widthUnits, &m_heightUnits}) {
        // Emptied first, so that binding again does not list the units twice.
        for (const WXmlNode& item : list->GetChildren()) list->RemoveChild(item);
        FillWidthUnitItems(*list);
    }
    m_sample.sides = static_cast<std::int32_t>(Block().points);
    m_sample.complexity = 0;
    // fourthValue means sharpness for a star and complexity for a complex star; the sample field
    // that does not apply is zero.
    if (m_binding.kind == ShapeBinding::Star) {
        m_sample.sharpness = static_cast<std::int32_t>(Block().fourthValue);
    } else if (m_binding.kind == ShapeBinding::ComplexStar) {
        m_sample.sharpness = 0;
        m_sample.complexity = static_cast<std::int32_t>(Block().fourthValue);
    } else {
        m_sample.sharpness = 0;
    }
    SYMPGetMaxUserComplexity(m_sample);
}

WSampleSympoly ShapePageDS::Sample() const {
    const WSampleSympoly::Kind kind = m_binding.kind == ShapeBinding::Star          ? WSampleSympoly::Star
                                      : m_binding.kind == ShapeBinding::ComplexStar ? WSampleSympoly::ComplexStar
                                                                                    : WSampleSympoly::Polygon;
    return WSampleSympoly(kind, m_sample);
}

bool ShapePageDS::IsEnabled() {
    const std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    return state && *state != PageState::Off;
}

void ShapePageDS::SetEnabled(bool on) {
    if (std::uint32_t* state = CriteriaPages::KindState(m_pageNumber)) PageState::Enable(*state, on);
    NotifyPropertyChanged(L"PageEnabled");
}

void ShapePageDS::SetPageEnabled(const int& value) { SetEnabled(value != 0); }

void ShapePageDS::UpdateState() {
    std::uint32_t* state = CriteriaPages::KindState(m_pageNumber);
    if (state) {
        const PolygonCriteria& b = Block();
        // GetSharpness() is asked, not the raw check, so a sharpness check left in a polygon
        // block, or in a complex star whose maxComplexity is 1, does not make the criteria
        // particular.
        PageState::Settle(*state, b.checks[0] || GetSharpness() || b.checks[1] || b.checks[2]);
    }
    NotifyPropertyChanged(L"PageEnabled");
}

int ShapePageDS::GetSharpness() {
    if (m_binding.kind == ShapeBinding::Star) return static_cast<int>(Block().fourthCheck);
    if (m_binding.kind == ShapeBinding::ComplexStar) return Block().fourthCheck && m_sample.maxComplexity > 1 ? 1 : 0;
    return 0;
}

void ShapePageDS::SetSharpness(const int& value) {
    // Compared with the stored check, not with GetSharpness(). For a polygon a nonzero value
    // stores nothing but is still announced, so the control can read back 0.
    const int current = IsPolygon() ? 0 : static_cast<int>(Block().fourthCheck);
    if (value == current) return;
    if (!IsPolygon()) Block().fourthCheck = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"Sharpness");
}

void ShapePageDS::SetNumOfSides(const double& value) {
    PolygonCriteria& block = Block();
    if (value == static_cast<double>(block.points)) return;
    block.points = static_cast<std::uint32_t>(TruncatedWidth(value));
    m_sample.sides = static_cast<std::int32_t>(block.points);
    // The new sides can change the highest complexity, so it is found before the current one is
    // fitted to it.
    SYMPGetMaxUserComplexity(m_sample);
    if (m_binding.kind == ShapeBinding::ComplexStar) {
        const double maximum = m_sample.maxComplexity;
        const double current = m_sample.complexity > 1 ? GetSharpnessStar() : 1.0;
        // Keeps the complexity from 1 to the new maximum: 3 with a maximum of 2 becomes 2, while 0
        // becomes 1.
        SetSharpnessStar(current > maximum ? maximum : std::max(GetSharpnessStar(), 1.0));
        // Announced here as well, because SetSharpnessStar stays silent when the value is
        // unchanged, yet the maximum and the check may read differently.
        NotifyPropertyChanged(L"Sharpness,SharpnessStarMaxValue,SharpnessStar");
    }
    NotifyPropertyChanged(L"NumOfSides,PolygonPreviewXmlItem,PolygonPreviewImage");
}

double ShapePageDS::GetSharpnessStar() {
    if (m_binding.kind == ShapeBinding::Star) return static_cast<std::int32_t>(Block().fourthValue);
    if (m_binding.kind == ShapeBinding::ComplexStar) return m_sample.complexity;
    return -1.0;
}

void ShapePageDS::SetSharpnessStar(const double& value) {
    const double current = IsPolygon() ? -1.0 : static_cast<std::int32_t>(Block().fourthValue);
    if (value == current) return;
    if (!IsPolygon()) {
        const std::int32_t sharpness = TruncatedWidth(value);
        // The block serves the record and the sample the preview, so both take the truncated
        // number; 3.7 stores 3 in each.
        Block().fourthValue = static_cast<std::uint32_t>(sharpness);
        if (m_binding.kind == ShapeBinding::Star)
            m_sample.sharpness = sharpness;
        else
            m_sample.complexity = sharpness;
    }
    NotifyPropertyChanged(L"SharpnessStar,PolygonPreviewXmlItem,PolygonPreviewImage");
}

// Only a complex star's maximum depends on its sides, which is why SetNumOfSides announces it for
// that kind alone.
double ShapePageDS::GetSharpnessStarMaxValue() {
    return m_binding.kind == ShapeBinding::ComplexStar ? m_sample.maxComplexity : 99.0;
}

WXmlNode ShapePageDS::GetSelectedWidth() { return CriteriaPages::ItemWith(m_widthUnits, L"index", Block().firstUnit); }

void ShapePageDS::SetSelectedWidth(const WXmlNode& node) {
    // Only the unit changes, not the stored size. The notice goes out even for an invalid node, so
    // a list can return to the stored unit, and it names WidthPolygon because the same size may
    // then show as another number.
    if (node.IsValid()) Block().firstUnit = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"index", 0));
    NotifyPropertyChanged(L"SelectedWidth,WidthPolygon,WidthDisplayUnit");
}

WXmlNode ShapePageDS::GetSelectedHeight() { return CriteriaPages::ItemWith(m_heightUnits, L"index", Block().secondUnit); }

void ShapePageDS::SetSelectedHeight(const WXmlNode& node) {
    if (node.IsValid()) Block().secondUnit = static_cast<std::uint32_t>(CriteriaPages::AttributeInt(node, L"index", 0));
    NotifyPropertyChanged(L"SelectedHeight,HeightPolygon,HeightDisplayUnit");
}

WXmlNode ShapePageDS::GetPolygonPreviewXmlItem() {
    // A new document for each call keeps reads from adding nodes to m_document. The icon must be
    // the key GetPolygonPreviewImage asks for.
    WXmlDoc fresh;
    fresh.LoadFromText(L"<ShapePageDS/>");
    WXmlNode item = fresh.GetRootElement().AppendChild(L"itemData");
    item.SetAttribute(L"icon", kPreviewKey);
    return item;
}

Framework::ImageList ShapePageDS::GetPolygonPreviewImage() {
    m_previews->GetImage(kPreviewKey);
    return m_previews;
}

// Clears the checks alone: the sides, sizes, units and sharpness stay, so the preview needs no
// notice. A polygon's fourthCheck is left, since GetSharpness() does not read it for that kind.
void ShapePageDS::OnReset() {
    PolygonCriteria& block = Block();
    block.checks[0] = 0;
    NotifyPropertyChanged(L"NumSides");
    block.checks[1] = 0;
    NotifyPropertyChanged(L"Width");
    block.checks[2] = 0;
    NotifyPropertyChanged(L"Height");
    if (!IsPolygon()) {
        block.fourthCheck = 0;
        NotifyPropertyChanged(L"Sharpness");
    }
}

// The pointers lead into the record itself, which must stay in place while the body is bound. A
// star kind also gets the polygon block, but Block() picks by kind.
template <typename T, int Kind, int PageNumber>
void ShapeShellDS<T, Kind, PageNumber>::BindBody(ShapePageDS& body) {
    CFindInfo& record = CriteriaPages::Record();
    ShapeBinding binding;
    binding.kind = Kind;
    binding.polygon = &record.polygon;
    if (Kind == ShapeBinding::Star) binding.star = &record.star;
    if (Kind == ShapeBinding::ComplexStar) binding.complexStar = &record.complexStar;
    body.Bind(binding, PageNumber);
}

// BindBody is defined in this source file, so each page needs its instantiation here or the linker
// finds no body; the arguments must match the page's base class in the header.
template class ShapeShellDS<PolygonPageDS, ShapeBinding::Polygon, FindCriteria::PolygonKind>;
template class ShapeShellDS<StarPageDS, ShapeBinding::Star, FindCriteria::StarKind>;
template class ShapeShellDS<ComplexStarPageDS, ShapeBinding::ComplexStar, FindCriteria::ComplexStarKind>;
