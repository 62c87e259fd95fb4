/*
 * Looks up a control's connected binds in its own map, while common bindings and XML templates
 * live in one static state shared by all controls. Bindings are kept as bare pointers, so they
 * must be removed before they are destroyed.
 */
#include "Framework/Controls/CmnUIControl.h"

#include <vector>

namespace {

struct FrameworkControlState {
    std::vector<const ControlBinding*> commonBindings;
    std::map<QvoString, WXmlNode> templates;
};

FrameworkControlState& FrameworkState() {
    static FrameworkControlState state;
    return state;
}

}  // namespace

Framework::IDataBind* WCmnUI_Control::GetConnectedBind(const QvoString& name) const {
    auto it = m_connected.find(name);
    return it == m_connected.end() ? nullptr : it->second;
}

void WCmnUI_Control::IterateBindings(const std::function<void(const ControlBinding*)>& callback) {
    // The callback must not add or remove common bindings, as that would invalidate the running
    // loop's iterators.
    for (const ControlBinding* binding : FrameworkState().commonBindings) callback(binding);
}

void WCmnUI_Control::AddCommonBinding(const ControlBinding* binding) {
    if (binding) FrameworkState().commonBindings.push_back(binding);
}

void WCmnUI_Control::RemoveCommonBinding(const ControlBinding* binding) {
    // Drops every entry of this pointer, since adding does not filter duplicates.
    std::erase(FrameworkState().commonBindings, binding);
}

void WCmnUI_Control::SetXmlTemplate(const QvoString& elementName, const WXmlNode& xmlTemplate) {
    // An invalid node serves as the request to remove the element's template.
    if (xmlTemplate.IsValid()) FrameworkState().templates[elementName] = xmlTemplate;
    else FrameworkState().templates.erase(elementName);
}

WXmlNode WCmnUI_Control::GetXmlTemplate(IDataContext*, const WXmlNode& element) {
    if (!element.IsValid()) return {};
    auto it = FrameworkState().templates.find(element.GetName());
    return it == FrameworkState().templates.end() ? WXmlNode() : it->second;
}
