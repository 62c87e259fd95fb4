/*
 * Puts into one or two words what is selected, or which snapping modes are on when nothing is, and
 * shows it in the status bar. ShowSelectionDescriptionStatus passes a local buffer to
 * GetSelectionDescription, which takes its text from KindDescription or SnappingDescription. Both
 * draw on fixed tables that pair a resource id with an English fallback. An empty text means there
 * is nothing to say; it leaves the buffer as the caller prepared it.
 */
#include "AppFunctionalCore/StatusBar/SelectionDescription.h"

#include <algorithm>
#include <cwchar>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr int kDescriptionCapacity = 128;

struct KindText {
    int pathType;
    const wchar_t* guid;
    const wchar_t* fallback;
};

// Searched by path type, so the order of rows is free. Groups and polygons are settled before the
// search, and a type without a row ends up with an empty text.
const KindText kKinds[] = {
    {1, L"36eb71f3-e070-4f21-8b37-8bf9de4d6f12", L"Rectangle"},
    {2, L"4aadcc2f-7956-4f86-98a3-aa8722f9d816", L"Ellipse"},
    {3, L"3f06caea-712f-4f24-b03c-170579028331", L"Curve"},
    {4, L"d97066a7-6ff9-4c44-9895-291a7f4f602a", L"Artistic Text"},
    {5, L"6b65f9ae-5234-4b5a-a295-075950c540b9", L"Bitmap"},
    {6, L"acaa3ee3-8dc5-45a9-b16e-203c4602903c", L"Paragraph Text"},
    {7, L"779ea4fd-007c-41d6-a1a7-5363dbb37121", L"Blend Group"},
    {8, L"47655629-511d-4e0b-bb58-33be9fe9ddaf", L"Extrude Group"},
    {10, L"239a77c8-6e88-4d3c-9310-86514c60d3c3", L"OLE Object"},
    {15, L"78bc3a20-414c-467f-bcb7-fb8feea3e237", L"Symbol"},
    {22, L"71dd00aa-2aea-4b0c-98ad-f79f911a7fe5", L"Guideline"},
    {32, L"5144697e-5f53-4351-b2ab-09b24fc460d4", L"Mesh Fill"},
};

// The fallback stands in when the resource lookup gives an empty text, so a kind listed in a table
// still gets a name.
QvoString Text(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

// The drawing has no complex stars (cd22215b-4af5-47c1-a459-493a00d73ca8).
QvoString PolygonText(const NodeData& data) {
    if (data.geometry.star) return Text(L"7980e402-d2db-4bb7-9d02-26f30e94c0cc", L"Star");
    return Text(L"c432a5fd-2041-46bc-b86f-a3760ef1e47f", L"Polygon");
}

}  // namespace

QvoString KindDescription(const WNodeHandle& node) {
    // Groups are told by their tree node type, so this comes before the path type is looked at.
    if (node.GetTreeNodeType() == TREE_GROUP) return Text(L"f79d6f4e-2b74-4f9d-a1cf-ffd507b8df84", L"Group");
    const int pathType = node.GetPathType();
    if (pathType == OBJ_POLYGON) {
        const NodeData* data = CDrawModel::LiveData(node);
        // Star or polygon can only be told from the node's data; without it the answer is empty
        // rather than a guess.
        return data ? PolygonText(*data) : QvoString();
    }
    for (const KindText& kind : kKinds)
        if (kind.pathType == pathType) return Text(kind.guid, kind.fallback);
    return QvoString();
}

namespace {

QvoString SnappingDescription(const SnappingModes& s) {
    // By grid, objects and guidelines, as bits 4, 2 and 1.
    static const KindText kModes[] = {
        {0, nullptr, nullptr},
        {1, L"e127bf4f-470a-4ccd-b9f0-b05b401375bb", L"Snap to Guidelines"},
        {2, L"f26d47ef-c092-45f5-ba6b-989a3fd3ace2", L"Snap to Objects"},
        {3, L"b12f2fc2-1176-440d-81f0-eb9f35693bae", L"Snap to Objects and Guidelines"},
        {4, L"3ade1046-7a58-4c42-976f-4c1d04a64878", L"Snap to Grid"},
        {5, L"c1fbb890-7a55-4c5f-b4fe-cd73b6d4a72a", L"Snap to Grid and Guidelines"},
        {6, L"1c627604-67fe-4325-8f9e-3b1a39145d7a", L"Snap to Grid and Objects"},
        {7, L"e802640d-8ced-4367-8add-490ae5d274de", L"Snap to Grid, Objects and Guidelines"},
    };
    // The row number is the bit mask itself, so rows must stay in the order 0 to 7; the number at
    // the start of a row is not read here. Grid and guidelines give 4 | 1 = 5, "Snap to Grid and
    // Guidelines".
    const KindText& mode = kModes[(s.grid ? 4 : 0) | (s.objects ? 2 : 0) | (s.guidelines ? 1 : 0)];
    return mode.guid ? Text(mode.guid, mode.fallback) : QvoString();
}

}  // namespace

int GetSelectionDescription(WQZDoc* document, const SnappingModes& snapping, wchar_t* buffer, int capacity) {
    // A capacity of 1 passes, but leaves room for the terminating zero alone.
    if (!document || !buffer || capacity < 1) return 0;
    WSelectionInfo* info = document->GetSelectionInfo();
    const QvoString text = info && info->GetSelectedCount() > 0 ? KindDescription(info->GetFirstSelected())
                                                                 : SnappingDescription(snapping);
    if (text.IsEmpty()) return 0;
    // One place is kept for the terminating zero: a capacity of 128 lets through at most 127
    // characters.
    const int written = std::min(static_cast<int>(text.length()), capacity - 1);
    std::wmemcpy(buffer, text.c_str(), static_cast<size_t>(written));
    buffer[written] = L'\0';
    return written;
}

void ShowSelectionDescriptionStatus(WQZDoc* document, const SnappingModes& snapping) {
    // Must start zeroed: with no text the call below writes nothing, and the empty string then
    // clears the category instead of showing stack contents.
    wchar_t buffer[kDescriptionCapacity] = {};
    GetSelectionDescription(document, snapping, buffer, kDescriptionCapacity);
    SetStatusBarCategoryText(buffer, STATUSBAR_DESCRIPTION);
}
