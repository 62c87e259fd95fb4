// The application's dynamic-guide angle list, kept in the preference store
// in the value-flag list's text form so that the preference file carries it.
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Preferences/PrefObject.h"
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

namespace {

CAppPrefObject<QvoString> DynamicGuideAngles(L"Snapping", L"DynamicGuideAngles", FormatDynamicGuideAngles(DefaultDynamicGuideAngles()));

}  // namespace

const std::vector<std::pair<double, bool>>& WQZApp::GetDynamicGuideAngles() {
    if (!m_dynamicGuideAnglesRead) {
        m_dynamicGuideAnglesRead = true;
        const QvoString text = DynamicGuideAngles.GetValue();
        ParseValueFlagList(text.c_str());
    }
    return m_valueFlags;
}

void WQZApp::SetDynamicGuideAngles(const std::vector<std::pair<double, bool>>& angles) {
    m_dynamicGuideAnglesRead = true;
    m_valueFlags = angles;
    DynamicGuideAngles.SetValue(ValueFlagListText());
}
