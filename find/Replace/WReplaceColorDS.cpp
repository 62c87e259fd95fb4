/*
 * Holds the two colours and the part switches of the colour mode in members, which the setters
 * change without touching the records. ApplyCriteria carries them over: it compares the members
 * with the replace record, clears the mode's criteria, then writes the fill and outline criteria
 * that the chosen parts call for. That order is essential, because ClearCriteria zeroes fields the
 * comparison reads. The constructor goes the other way and takes its starting values largely from
 * the replace record.
 */
#include "find/Replace/WReplaceColorDS.h"

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"

using namespace FindCriteria;

namespace {

// Indexed by Part, so the order must follow that enum; the accessor table in BuildTable depends on
// the same order.
constexpr const wchar_t* kPartNames[WReplaceColorDS::PartCount] = {
    L"ApplyToOutline", L"ApplyToUniform", L"ApplyToFountain", L"ApplyToMono", L"ApplyToMesh", L"ApplyToBitmap"};

// Kind fields are written as 2 for on and 0 for off, so a comparison with a stored kind has to go
// through this function too.
std::uint32_t Kind(bool on) { return on ? 2u : 0u; }

}  // namespace

WReplaceColorDS::WReplaceColorDS() {
    AddPostConstructCallback([this] { BuildTable(); });
    CFindInfo* search = CFindInfo::GetFindInstance(1);
    const CFindInfo* replace = CFindInfo::GetReplaceInstance();
    // The colour to find starts from this value whatever the search record held, and the record is
    // overwritten with it; the replacement colour is read from its record instead.
    CLR_COLORSPEC white;
    white.model = CLR_MODEL_CMYK255;
    search->uniformFill.fill.color = white;
    m_findColor = white;
    m_replaceColor = replace->uniformFill.fill.color;
    const ReplaceOptions& options = replace->uniformFill.replace;
    // Outline and Uniform are not read back: they start from the member defaults, off and on.
    m_applyTo[Fountain] = options.fountain != 0;
    m_applyTo[Mono] = options.twoColor != 0;
    m_applyTo[Bitmap] = options.bitmap != 0;
    m_applyTo[Mesh] = options.mesh != 0;
}

void WReplaceColorDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    using T = WReplaceColorDS;
    using Get = int (T::*)();
    using Set = void (T::*)(const int&);
    const std::pair<Get, Set> accessors[PartCount] = {
        {&T::GetApplyToOutline, &T::SetApplyToOutline}, {&T::GetApplyToUniform, &T::SetApplyToUniform},
        {&T::GetApplyToFountain, &T::SetApplyToFountain}, {&T::GetApplyToMono, &T::SetApplyToMono},
        {&T::GetApplyToMesh, &T::SetApplyToMesh}, {&T::GetApplyToBitmap, &T::SetApplyToBitmap}};
    for (int part = 0; part < PartCount; ++part)
        RegisterIntAccessors(table, kPartNames[part], Binding::Getter<int>::FromMember(this, accessors[part].first),
                             Binding::Setter<int>::FromMember(this, accessors[part].second));
    using Color = Binding::Getter<CLR_COLORSPEC>;
    using SetColor = Binding::Setter<CLR_COLORSPEC>;
    Binding::AddProperty<CLR_COLORSPEC>(table, L"FindColorSpec", Color::FromMember(this, &T::GetFindColor),
                                        SetColor::FromMember(this, &T::SetFindColor));
    Binding::AddProperty<CLR_COLORSPEC>(table, L"ReplaceColorSpec", Color::FromMember(this, &T::GetReplaceColor),
                                        SetColor::FromMember(this, &T::SetReplaceColor));
}

void WReplaceColorDS::SetApplyTo(Part part, bool on) {
    if (m_applyTo[part] != on) m_applyTo[part] = on;
    // A switch does not set m_modified; ApplyCriteria compares the switches with the replace
    // record instead. The announcement goes out even when the value is unchanged.
    NotifyPropertyChanged(kPartNames[part]);
}

void WReplaceColorDS::SetFindColorSpec(const QvoUtils::Any& value) { SetFindColor(QvoUtils::any_cast<CLR_COLORSPEC>(value)); }

void WReplaceColorDS::SetReplaceColorSpec(const QvoUtils::Any& value) {
    SetReplaceColor(QvoUtils::any_cast<CLR_COLORSPEC>(value));
}

void WReplaceColorDS::SetFindColor(const CLR_COLORSPEC& color) {
    // A control that writes the same colour back must not mark the mode as modified, which would
    // restart the search.
    if (color == m_findColor) return;
    m_findColor = color;
    m_modified = true;
    NotifyPropertyChanged(L"FindColorSpec,FindColorItem");
}

void WReplaceColorDS::SetReplaceColor(const CLR_COLORSPEC& color) {
    if (color == m_replaceColor) return;
    m_replaceColor = color;
    m_modified = true;
    NotifyPropertyChanged(L"ReplaceColorSpec,ReplaceColorItem");
}

void WReplaceColorDS::ClearCriteria() {
    CFindInfo* search = CFindInfo::GetFindInstance(1);
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    ReplaceOptions& options = replace->uniformFill.replace;
    // Only switches are zeroed in this method: the colours and options.target stay in the records.
    options.fountain = options.mesh = options.twoColor = options.bitmap = 0;
    replace->fillKinds.kinds[FillKinds::Uniform] = replace->fillKinds.kinds[FillKinds::Mesh] = 0;
    for (CFindInfo* record : {search, replace}) {
        record->outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 0;
        record->outlineProperties.values.colorCheck = 0;
    }
    for (int kind : {FillKinds::Uniform, FillKinds::Fountain, FillKinds::TwoColorPattern, FillKinds::Mesh})
        search->fillKinds.kinds[kind] = 0;
    search->uniformFill.colorCheck = 0;
}

bool WReplaceColorDS::ApplyCriteria(bool active) {
    CFindInfo* search = CFindInfo::GetFindInstance(1);
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    ReplaceOptions& options = replace->uniformFill.replace;
    const bool anyFill = m_applyTo[Uniform] || m_applyTo[Mesh] || m_applyTo[Bitmap] || m_applyTo[Mono] || m_applyTo[Fountain];
    // 0 stands for fills only, 1 for outlines only, 2 for both and -1 for no part at all. The
    // default switches, Uniform alone, give 0; adding Outline gives 2.
    const int target = anyFill ? (m_applyTo[Outline] ? 2 : 0) : (m_applyTo[Outline] ? 1 : -1);
    // Must be worked out before ClearCriteria. With Mesh on and already recorded, the comparison
    // finds no change; after the clearing it would see 0 against true and restart the search each
    // time. The check for a negative target keeps -1 from being compared as a huge unsigned
    // number.
    const bool changed = m_modified || (target >= 0 && static_cast<std::uint32_t>(target) != options.target) ||
                         (options.fountain != 0) != m_applyTo[Fountain] || (options.twoColor != 0) != m_applyTo[Mono] ||
                         (options.bitmap != 0) != m_applyTo[Bitmap] || (options.mesh != 0) != m_applyTo[Mesh] ||
                         replace->fillKinds.kinds[FillKinds::Uniform] != Kind(m_applyTo[Uniform]);
    ClearCriteria();
    m_modified = false;
    options.fountain = m_applyTo[Fountain], options.twoColor = m_applyTo[Mono];
    options.bitmap = m_applyTo[Bitmap], options.mesh = m_applyTo[Mesh];
    // Written whether or not the mode is active; `active` takes effect in the two helpers below.
    replace->fillKinds.kinds[FillKinds::Uniform] = Kind(m_applyTo[Uniform]);
    // With no part chosen the recorded target stays as it was, and the search criteria stay
    // cleared.
    if (target >= 0) {
        options.target = static_cast<std::uint32_t>(target);
        if (target == 0 || target == 2) SetupFillColorCriteria(active);
        if (target == 1 || target == 2) SetupOutlineColorCriteria(active);
    }
    // Bitmap counts as a fill, so the fill colours are already set here. What this adds is the
    // outline colours when Outline is off; the outline colour check then remains 0.
    if (m_applyTo[Bitmap]) {
        search->uniformFill.fill.color = search->outlineProperties.outline.color = m_findColor;
        replace->uniformFill.fill.color = replace->outlineProperties.outline.color = m_replaceColor;
    }
    return changed;
}

void WReplaceColorDS::SetupFillColorCriteria(bool active) {
    CFindInfo* search = CFindInfo::GetFindInstance(1);
    search->uniformFill.colorCheck = 1;
    // When not active, all four kinds become 0, while the colour check and both colours are still
    // written. Bitmap has no kind of its own here and is carried by the replace options.
    search->fillKinds.kinds[FillKinds::Uniform] = Kind(m_applyTo[Uniform] && active);
    search->fillKinds.kinds[FillKinds::Fountain] = Kind(m_applyTo[Fountain] && active);
    search->fillKinds.kinds[FillKinds::TwoColorPattern] = Kind(m_applyTo[Mono] && active);
    search->fillKinds.kinds[FillKinds::Mesh] = Kind(m_applyTo[Mesh] && active);
    search->uniformFill.fill.color = m_findColor;
    CFindInfo::GetReplaceInstance()->uniformFill.fill.color = m_replaceColor;
}

void WReplaceColorDS::SetupOutlineColorCriteria(bool active) {
    CFindInfo* search = CFindInfo::GetFindInstance(1);
    CFindInfo* replace = CFindInfo::GetReplaceInstance();
    // Both records get the same outline switches, on or off with `active`; only their colours
    // differ.
    for (CFindInfo* record : {search, replace}) {
        record->outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = Kind(active);
        record->outlineProperties.values.colorCheck = active ? 1 : 0;
    }
    search->outlineProperties.outline.color = m_findColor;
    replace->outlineProperties.outline.color = m_replaceColor;
}
