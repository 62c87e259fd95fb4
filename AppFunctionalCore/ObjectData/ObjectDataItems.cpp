#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"

#include "DocEngine/CDrawlibApp.h"
#include "ResourceLib/Resources.h"
#include "Xml/WXmlDoc.h"

namespace ObjectDataItems {

namespace {

constexpr const wchar_t* kGeneralTargetLabel = L"7a141928-89f1-464a-8171-4d5c78ccd782";

}  // namespace

WXmlNode CreateItem(WXmlNode container, const QvoString& text, const QvoString& guid, const QvoString& icon) {
    WXmlNode item = container.AppendChild(L"itemData");
    item.SetAttribute(L"text", text);
    item.SetAttribute(L"guid", guid);
    if (!icon.IsEmpty()) item.SetAttribute(L"icon", icon);
    return item;
}

void RemoveChildren(WXmlNode container) {
    for (const WXmlNode& child : container.GetChildren()) container.RemoveChild(child);
}

WXmlNode NewElement(const QvoString& name) {
    WXmlDoc doc;
    return doc.CreateRootElement(name);
}

CDrawlibDoc* ActiveDocument() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetActiveDocument() : nullptr;
}

QvoString Text(const wchar_t* resourceGuid) { return Framework::Resources::GetString(resourceGuid); }

QvoString GeneralTargetLabel() { return Text(kGeneralTargetLabel); }

QvoString TargetForDisplay(const QvoString& target) {
    return target.IsEmpty() || target == QvoString(USERDATA::m_kszNonTransGeneral) ? GeneralTargetLabel() : target;
}

QvoString TargetFromDisplay(const QvoString& label) {
    return label == GeneralTargetLabel() ? QvoString(USERDATA::m_kszNonTransGeneral) : label;
}

WXmlNode TypeList() {
    WXmlNode list = NewElement(L"container");
    for (int type = USERDATA::String; type <= USERDATA::Action; ++type)
        list.AppendChild(L"itemData").SetAttribute(L"text", USERDATA::GetXMLAttributeForType(type));
    return list;
}

bool IsReservedFieldName(const QvoString& name) {
    return name.EqualsNoCase(L"PXAStaticID") || name.EqualsNoCase(L"Name");
}

}  // namespace ObjectDataItems
