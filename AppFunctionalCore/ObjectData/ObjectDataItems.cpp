/*
 * Supplies the helpers the object-data lists and editors build on: XML item nodes, the active
 * document, target labels and the rules on which fields may change. Targets pass through a pair of
 * conversions, so the general target is stored as one constant but shown as a localized label. The
 * edit rule reads the field's definition and the object's place in the draw model.
 */
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocUtil/FormatTable.h"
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

// An empty target and the general constant both show the label, and TargetFromDisplay turns that
// label back into the constant. A target stored as empty therefore returns as the constant after a
// round trip.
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

// Key 0 stands for no field, so it is refused before any lookup, as are a null document and an
// object the model does not contain.
bool CanEditFieldValueOnNode(CDrawlibDoc* document, const WNodeHandle& object, std::uint16_t key) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && object && model->Contains(object) ? model->GetData(object) : nullptr;
    if (!data || key == 0 || USDGetReservedFieldKeyID(document, key)) return false;
    USERDATA field;
    if (!USDGetUserDataFieldInfo(document, key, field)) return false;
    const int type = FMTGetFormatType(field.GetFormatId());
    // A summarizing field of number or date format is editable only on a plain object, so a
    // group's value is refused; with another format the flag has no effect here.
    if (field.HasFlag(ObjectDataFieldFlags::kSummarizeGroups) && (type == kFormatNumber || type == kFormatDate))
        return data->treeType == TREE_OBJECT;
    return true;
}

}  // namespace ObjectDataItems
