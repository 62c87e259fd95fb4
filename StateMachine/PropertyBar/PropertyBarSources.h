// The data sources of the property bar and the touch bar: each holds the
// mode (a GUID) that its bar's controls are chosen by. The drawing state
// machine writes the mode the active tool state asks for.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"
#include "datasources/PropertyValueTypes.h"

// One bar's mode, published as one GUID property.
template <typename T>
class BarModeSource : public DataSource<T> {
public:
    WCmnUI_Guid GetMode() { return m_mode; }
    // Stores the mode and announces it; false (nothing announced) when it is
    // already the mode or the text is not a GUID.
    bool ApplyMode(const QvoString& modeText);

protected:
    BarModeSource(const WCmnUI_Guid& initial, const wchar_t* property);

private:
    WCmnUI_Guid m_mode;
    const wchar_t* m_property;
};

class PropertyBarDS : public BarModeSource<PropertyBarDS> {
public:
    PropertyBarDS();
};

class TouchBarDS : public BarModeSource<TouchBarDS> {
public:
    TouchBarDS();
};

// Writes the modes the active state answered into the bars' data sources
// that are found (either may be null); an empty answer leaves its bar alone.
void ApplyBarModes(PropertyBarDS* propertyBar, TouchBarDS* touchBar, const QvoString& propertyBarMode,
                   const QvoString& touchBarMode);
