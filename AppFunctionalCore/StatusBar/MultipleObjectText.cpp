/*
 * Builds the status text for several objects or for one link group. The record's link kind is
 * translated into a link type and looked up in a table; a match gives the group's name, anything
 * else the number of objects. The layer is then added, depending on the form asked for. Building
 * the text also renews the selection description in the status bar.
 */
#include "AppFunctionalCore/StatusBar/MultipleObjectText.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/ObjectDescription.h"
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/DrawModel.h"

namespace {

// The group texts by link type; those with a prefix take it as their one
// argument, the count kinds the object count.
struct GroupText {
    // The key that GroupTextOf compares with the result of StatusLinkType, not with the engine's
    // own link kind.
    unsigned linkType;
    const wchar_t* guid;
    const wchar_t* fallback;
    bool counted;
};

const GroupText kGroupTexts[] = {
    {2, L"e50d48fa-5cee-4bb5-8bb3-790df887f520", L"%sExtrude Group", false},
    {3, L"3e4fb12a-f998-49c9-b71e-3ac4c644ae6c", L"%sBlend Group", false},
    {4, L"1b41b59c-6c6e-438f-b870-6bbd8bbc1dcd", L"%sContour Group", false},
    {5, L"06dd567e-7150-4731-a188-d81296e64e45", L"Distortion Group", false},
    {6, L"de9b6422-2c40-4683-8342-b80ea3234cfb", L"%sDrop Shadow Group", false},
    {8, L"8717a9d9-e96d-4eaa-94fd-92557e44f3d9", L"Linked Group of %d Objects", true},
    {13, L"4aa085af-9531-4b1b-9b8b-cd4d4f053531", L"Lens Group", false},
    {14, L"d208096c-0132-410e-afa5-14318c7b8441", L"%sEnvelope Group", false},
    {15, L"ac31fb64-252e-4d0e-9af8-d4f514e4e4dc", L"%sPerspective Group", false},
    {16, L"d49a400f-f2cd-4008-8c02-c21c37534448", L"%sBevel Group", false},
    {18, L"8c07c0f6-d40b-05b6-42ed-cd8690d51189", L"%sTransparency Group", false},
};

QvoString CountText(int count) {
    static const QvoString format = StatusResource(L"3ab6d3ce-5827-4623-9aae-1e4aea82ca40", L"%d Objects Selected");
    return ComposeStatusText(format, {QvoString::Format(L"%d", count)});
}

// A link group is marked as a clone or a master, not as a control.
QvoString GroupPrefix(unsigned control) {
    return control == WDSMDrawObjectInfo::CONTROL_LINK ? QvoString() : LinkPartPrefix(control);
}

// Link types 17 and 20 (media and plug-in effects) would ask their effect
// for its text; no effect of the engine answers, so they count.
QvoString GroupTextOf(const WDSMDrawObjectInfo& objects) {
    const unsigned linkType = StatusLinkType(objects.GetLinkKind());
    for (const GroupText& group : kGroupTexts) {
        if (group.linkType != linkType) continue;
        // Looked up anew on each call, since the row varies; a static here would keep the text of
        // the first group shown.
        const QvoString format = StatusResource(group.guid, group.fallback);
        // A cloned blend has type 3 and prefix "Clone ", which gives "Clone Blend Group"; the
        // prefix brings its own space.
        return ComposeStatusText(format, {group.counted ? QvoString::Format(L"%d", objects.GetObjectCount())
                                                        : GroupPrefix(objects.GetControlType())});
    }
    // Also the way out for an ordinary selection: type 0 has no row, so three objects read "3
    // Objects Selected".
    return CountText(objects.GetObjectCount());
}

}  // namespace

unsigned StatusLinkType(unsigned linkKind) {
    switch (linkKind) {
        case LinkRecord::Extrude: return 2;
        case LinkRecord::Blend: return 3;
        case LinkRecord::Contour: return 4;
        case LinkRecord::DropShadow: return 6;
        case LinkRecord::Envelope: return 14;
        case LinkRecord::Bevel: return 16;
        case LinkRecord::PluginEffect: return 20;
        // 0 must stay free of a table row, or unlinked objects would be named as a group.
        default: return 0;
    }
}

QvoString BuildMultipleObjectText(WQZDoc& document, const WDSMDrawObjectInfo& objects, int formatId,
                                  bool longForm) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || !objects.GetFirstNode()) return QvoString();
    // Writes to the status bar even though this function returns its text; it is skipped when the
    // record has no first node.
    ShowSelectionDescriptionStatus(&document);
    QvoString group = GroupTextOf(objects);
    const NodeData* layer = model->GetData(objects.GetLayer());
    if (!layer) {
        // The format has no space before its parenthesis, so it is added here: "3 Objects Selected
        // (no layer)". The short form gets this ending too.
        if (!group.IsEmpty()) group += L" ";
        static const QvoString format = StatusResource(L"4a585522-7be1-49a9-9697-b1a58516660b", L"%s(no layer)");
        return ComposeStatusText(format, {group});
    }
    if (!longForm) return group;
    // Long layer names are cut to 127 characters.
    return ComposeObjectLayerText(formatId, group, QvoString(layer->name.view().substr(0, 127)));
}
