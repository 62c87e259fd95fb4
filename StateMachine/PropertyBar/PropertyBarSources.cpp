/*
 * Holds the current mode of the property bar and of the touch bar as a GUID property.
 * ApplyBarModes passes each text to its bar's ApplyMode, which parses it, stores a changed mode
 * and then notifies under the property name given at construction.
 */
#include "StateMachine/PropertyBar/PropertyBarSources.h"

#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

constexpr GUID kDefaultPropertyBar{0x232a3ed2, 0xd6a3, 0x41d8, {0x80, 0xb1, 0x92, 0x48, 0x66, 0xdf, 0xf6, 0x51}};
constexpr GUID kDefaultTouchBar{0x9e0a3846, 0x800e, 0x462b, {0x9b, 0x75, 0x45, 0xb6, 0x30, 0x5f, 0x15, 0xf2}};

DataSourceFactory<PropertyBarDS> s_propertyBarDSFactory(DataContextNames::SdiView);
DataSourceFactory<TouchBarDS> s_touchBarDSFactory(DataContextNames::SdiView);

}  // namespace

template <typename T>
BarModeSource<T>::BarModeSource(const WCmnUI_Guid& initial, const wchar_t* property)
    : m_mode(initial), m_property(property) {
    // The name is kept as a bare pointer and read again at each notification, so it must outlive
    // the source; both bars pass literals.
    this->AddPostConstructCallback([this] {
        DataSourcePropertyTable::RegisterGuidAccessors(
            this->Table(), m_property, Binding::Getter<GUID>::FromMember(this, &BarModeSource<T>::GetMode));
    });
}

template <typename T>
bool BarModeSource<T>::ApplyMode(const QvoString& modeText) {
    const std::optional<GUID> mode = GuidFromString(modeText.c_str());
    // The parse result is tested first, because an empty optional must not be dereferenced.
    if (!mode || *mode == m_mode) return false;
    m_mode = *mode;
    this->NotifyPropertyChanged(m_property);
    return true;
}

// The template's members are defined in this source file, so a further bar type needs its own
// instantiation here to link.
template class BarModeSource<PropertyBarDS>;
template class BarModeSource<TouchBarDS>;

PropertyBarDS::PropertyBarDS() : BarModeSource(kDefaultPropertyBar, L"BarMode") {}
TouchBarDS::TouchBarDS() : BarModeSource(kDefaultTouchBar, L"TouchBarMode") {}

void ApplyBarModes(PropertyBarDS* propertyBar, TouchBarDS* touchBar, const QvoString& propertyBarMode,
                   const QvoString& touchBarMode) {
    // The bars are handled independently: a missing source or empty text for one does not hold
    // back the other.
    if (propertyBar && !propertyBarMode.IsEmpty()) propertyBar->ApplyMode(propertyBarMode);
    if (touchBar && !touchBarMode.IsEmpty()) touchBar->ApplyMode(touchBarMode);
}
