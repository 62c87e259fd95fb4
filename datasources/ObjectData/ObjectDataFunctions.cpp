/*
 * Creates object-data fields, checks their names, keeps the docker window for focus changes and
 * finds the object that controls a selected effect. Field names are matched through their 16-bit
 * keys, and a key of 0 means that there is none. The docker window is shared by the whole process
 * and must be recorded before focus can move to its list; the other functions work on the document
 * passed in.
 */
#include "datasources/ObjectData/ObjectDataFunctions.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <initializer_list>
#include <vector>

#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawDocComponent.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocUtil/FormatTable.h"
#include "ResourceLib/Resources.h"
#include "Win32/Windows.h"

namespace {

constexpr const wchar_t* kNameTaken = L"23e62529-531a-40fe-9d75-4b67f6175db1";
constexpr int kFieldListControl = 36404;

std::atomic<HWND> g_dockerWindow{nullptr};

CDrawlibDoc* DocOf(IDrawDocComponent* document) { return document ? document->GetDrawlibDoc() : nullptr; }

// Among the selection, the control of an effect group of one of `kinds`
// that is selected with it.
WNodeHandle ControlOfSelectedEffect(const CDrawModel& model, const std::vector<WNodeHandle>& selection,
                                    std::initializer_list<LinkRecord::Kind> kinds) {
    // The group and its control may stand in either order in the selection, so each fitting link
    // group is compared with every other selected node.
    for (const WNodeHandle& group : selection) {
        const NodeData* data = model.GetData(group);
        if (!data || data->treeType != TREE_LINK_GROUP || !data->geometry.link.IsSet()) continue;
        const LinkRecord& link = data->geometry.link.get();
        if (std::find(kinds.begin(), kinds.end(), link.kind) == kinds.end()) continue;
        for (const WNodeHandle& other : selection) {
            const NodeData* control = model.GetData(other);
            // The group itself is passed over, and so is a node with object id 0, which could not
            // be told from others by its id.
            if (other == group || !control || !control->objectId) continue;
            if (std::find(link.controls.begin(), link.controls.end(), control->objectId) != link.controls.end())
                return other;
        }
    }
    return {};
}

}  // namespace

// Returns the new field's key, or 0 without a document, when the name already has a key there,
// when no key can be made from it, or when the create transaction fails.
std::uint16_t CreateObjectDataField(IDrawDocComponent* document, const QvoString& name, const QvoString& elementName,
                                    const QvoString& parentName, const QvoString& format, bool firstOption,
                                    bool secondOption, bool thirdOption, std::uint32_t value) {
    CDrawlibDoc* doc = DocOf(document);
    if (!doc || USDFindFieldNameKey(doc, name)) return 0;
    const std::uint16_t key = USDGetFieldNameKey(name);
    if (!key) return 0;
    using namespace ObjectDataFieldFlags;
    ObjectDataField field;
    field.name = name;
    field.format = format;
    field.elementName = elementName;
    field.parentName = parentName;
    field.sortOrder = value;
    if (firstOption) field.flags |= kApplicationDefaults;
    if (secondOption) field.flags |= kDocumentDefaults;
    if (thirdOption) field.flags |= kSummarizeGroups;
    // A field whose format is anything but general also gets the total flag, whatever options the
    // caller chose.
    if (FMTGetFormatType(FMTLoadFormatString(format)) != kFormatGeneral) field.flags |= kShowTotal;
    if (USDGetReservedFieldNameID(doc, name)) field.flags |= kReservedName;
    // The field is added through a logged transaction, and the key goes out only if that
    // succeeded.
    return LogObjectDataFieldCreateTransaction(doc, field) ? key : 0;
}

// Returns true when no field of the document has this key; otherwise warns the user with the
// field's name and returns false.
bool ValidateObjectDataFieldName(IDrawDocComponent* document, std::uint16_t nameKey) {
    CDrawlibDoc* doc = DocOf(document);
    bool taken = false;
    USDEnumUserDataFields(doc, [&](const ObjectDataField& field, std::size_t) {
        // Each visit overwrites the flag, so the callback returns false at the first match; going
        // on would let a later field reset it.
        taken = USDGetFieldNameKey(field.name) == nameKey;
        return !taken;
    });
    if (!taken) return true;
    const QvoString name = USDGetFieldName(doc, nameKey, 4096);
    QvoComponent::MessageMgr::ShowWarning(
        QvoString::Format(Framework::Resources::GetString(kNameTaken).c_str(), name.c_str()));
    return false;
}

void RecordObjectDataDockerWindow(HWND window) { g_dockerWindow = window; }

HWND GetObjectDataDockerWindow() { return g_dockerWindow.load(); }

void SetFocusToDialogItem36404() {
    try {
        // The handle is read once, so the test and the use see the same window even if another is
        // recorded in between.
        if (const HWND window = g_dockerWindow.load()) {
            if (const HWND list = GetDlgItem(window, kFieldListControl)) SetFocus(list);
        }
    } catch (...) {
        // A docker closing under us changes nothing.
    }
}

// The number of selected objects decides the search, and an empty handle means that no single
// controlling object was found.
WNodeHandle GetControllingEffectObject(IDrawDocComponent* document) {
    CDrawlibDoc* doc = DocOf(document);
    const CDrawModel* model = doc ? doc->GetDrawModel() : nullptr;
    if (!model) return {};
    const std::vector<WNodeHandle> selection = model->GetSelection();
    switch (selection.size()) {
        case 1: {
            // A lone object counts as its own control unless its parent is a link group, in which
            // case it is part of an effect and nothing is returned.
            const NodeData* parent = model->GetData(model->GetParent(selection.front()));
            return parent && parent->treeType == TREE_LINK_GROUP ? WNodeHandle() : selection.front();
        }
        case 2:
            // Two objects must be an effect group and one of its controls, so two unrelated
            // objects give an empty handle.
            return ControlOfSelectedEffect(*model, selection,
                                           {LinkRecord::Extrude, LinkRecord::Contour, LinkRecord::DropShadow,
                                            LinkRecord::Bevel, LinkRecord::PluginEffect});
        // With three objects only an extrude group qualifies; a contour group selected with its
        // control and a third object gives nothing.
        case 3: return ControlOfSelectedEffect(*model, selection, {LinkRecord::Extrude});
        default: return {};
    }
}
