/*
 * Keeps the active tool of a view context and announces changes to it. A put through the
 * "ActiveTool" property counts as a choice and takes the broadcasting path, while other callers
 * pick that themselves. A new tool is stored first, then announced as an application event and
 * reported, then passed to the bindings, and last the view's transient objects are invalidated.
 * Choosing the tool that is already active does nothing, save in the apply-colour state. Reporting
 * is a separate function that works from two constant tables keyed by lower-case GUID text.
 */
#include "datasources/AppData/AppOrViewDataSource.h"

#include <map>
#include <set>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/FeatureUse.h"
#include "Framework/Events/EventBroadcaster.h"
#include "ToolBase/StateMachineFunctions.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/Guid.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// ReportToolUse compares this with the lower-cased GUID, so it must stay in lower case.
constexpr const wchar_t* kDefaultTool = L"f1aee54d-c9aa-4e6f-9193-82f496b0b72b";
// The same GUID stands in the name table as "Apply_Color". Here it is parsed and compared with the
// identifier of the active base state.
constexpr const wchar_t* kApplyColourState = L"abf0e5e9-f580-41a7-af61-d8f1039ffcaf";

// Tool GUID (lower case) -> the name its use is reported under.
const std::map<QvoString, QvoString>& ToolReportNames() {
    // Built on the first call and kept from then on. Lookups use a lower-cased key, so an entry
    // written with capitals would never be found. Two GUIDs share the name "Roughen", and their
    // uses cannot be told apart in the reports.
    static const std::map<QvoString, QvoString> names = {
        {L"af052244-1121-4a82-b0d2-194106db742a", L"Smart_Fill"},
        {L"072429d7-05de-4dc8-b82d-31eb8ec69911", L"Center-Point_Circle"},
        {L"dea66ede-736f-4d16-98e8-2efcafe20a48", L"Center-Radius_Circle"},
        {L"23217468-2a84-4bed-8c83-72a8153e92c7", L"3-Point_Circle"},
        {L"2e3be6a6-32fe-43c4-bd7c-afa6747982c3", L"Connector"},
        {L"94f7c0c1-442f-6ba6-432b-57b02eef54dd", L"Edit_Anchor"},
        {L"60f47f20-3051-4b9b-49d8-1cc38f59846f", L"Anchor_Editing"},
        {L"d3141ae9-4270-46f1-873a-0998e8f27938", L"Radial_Dimension"},
        {L"cfd938ee-dd88-46e1-9a4b-e54621b06b84", L"Diametric_Dimension"},
        {L"c266c4b4-15b2-86b4-4cf7-8aff26a7c721", L"Thread_Tool"},
        {L"6fcf1cbf-2048-5faf-448e-b99cc11cd325", L"Well_Tool"},
        {L"28c4a537-3af6-689f-49d5-6282c1135946", L"Cylinder_Tool"},
        {L"6e4977fc-44b1-77ad-4363-5863c6ba037c", L"Prism_Tool"},
        {L"0666b943-f65a-4e19-97ba-996c98e8b7f3", L"Roughen"},
        {L"66816bbe-aba7-49b5-b3f2-760fa2544eae", L"Smart_Drawing"},
        {L"3faedeeb-3675-729a-442e-28c2f58c6eff", L"Smear"},
        {L"11e3cea8-0762-4f22-9e7e-900dd1399a1d", L"Virtual_Segment_Delete"},
        {L"b4a78474-78f6-bd9d-4b76-c1944d1ae1ff", L"Expand/Reduce_Tool"},
        {L"6f4dfa2b-d31a-7892-4aa6-e55ff1bcddbb", L"Smooth"},
        {L"c5dce714-953f-6094-459d-2c17c0e69d2c", L"Twirl"},
        {L"98797683-0fc6-4b66-81d2-42a2e80e18ae", L"Attract_And_Repel"},
        {L"a9beb070-b7ea-8bbd-494c-f5a984e1ded6", L"Roughen"},
        {L"dfc430fa-221b-1982-4da3-99b86b056e10", L"Eraser_Tool"},
        {L"d205c22c-9a78-ecab-4a87-8bc2be39abba", L"Brush_Tool"},
        {L"c63176a6-c802-42c3-8b71-a758f99539ea", L"Quickstroke"},
        {L"0b4cd8b0-f5bf-47c4-9072-f17bc053d2ef", L"3-Point_Ellipse"},
        {L"5d7d3ab1-8750-42ba-b370-58773e69f2c4", L"To_Center"},
        {L"249b7791-6d54-401b-a326-378c53773a52", L"Block_Shadow"},
        {L"3ceaf4f4-94d0-43f1-a987-ae5c0790b712", L"Smudge"},
        {L"7593c3e1-5cb3-4993-83d8-cb9938ca7ab9", L"3-Point_Rectangle"},
        {L"5507c778-4c9f-4933-b35f-9b6a15e084ec", L"Table"},
        {L"c3157ceb-770b-4857-8477-419a4ab5451e", L"Crop"},
        {L"5f1c9019-0140-4fb4-aaf8-961bccda18d2", L"Zoom"},
        {L"b4b2ecec-4dc4-4c76-aa55-abcb1c862cde", L"Transparency"},
        {L"a34b8f68-3a88-4a65-8ce2-5808e9dbde22", L"Pan"},
        {L"ae9f4ba1-2406-4dbc-b119-c12f9cca17f7", L"Shape"},
        {L"8f3b40f1-ced9-4efa-9295-0d048c88db58", L"Mesh_Fill"},
        {L"a7119a39-ad15-47d8-b06f-7f29617bfc0f", L"Free_Transform"},
        {L"abb745ee-341a-4210-8eee-ce5fcc9109b4", L"Skew"},
        {L"3f78578f-12c6-4727-8c8e-94cf25411d50", L"Scale"},
        {L"462130ab-ef39-4ae4-9580-2df3b5bc55e0", L"Rotate"},
        {L"d703bd6d-cdf7-485e-87c7-c8a375b7492d", L"Reflect"},
        {L"2c6e4e57-30d5-412a-bcc7-3c932dc7d7ad", L"Interactive_Fill"},
        {L"c109a053-50ab-4943-8edc-d374ec153e7e", L"Color_Eyedropper"},
        {L"abf0e5e9-f580-41a7-af61-d8f1039ffcaf", L"Apply_Color"},
        {L"87bf2821-a06a-42ff-b5ca-bc7ae2d64e10", L"Attributes_Eyedropper"},
        {L"c5555cfc-1c54-4c5b-ad28-60a4ec569798", L"Extrude"},
        {L"3eca6bde-798a-4b0d-b994-f14f22375a6c", L"Eraser"},
        {L"1f16cb33-9819-4fa7-a3cd-5c4d61ba2db2", L"Envelope"},
        {L"e65d1597-722d-4afb-82fe-964d7ddff531", L"Shadow"},
        {L"927a2b18-0239-410b-9bb4-3befd7186abb", L"Text"},
        {L"98987710-ab20-498b-8925-34373b2d9ddd", L"Spiral"},
        {L"1a105015-994f-44cc-b29c-2e23d6765870", L"Rectangle"},
        {L"8a8221f7-354d-4d88-be12-8e15c97e788a", L"Polygon"},
        {L"0cedd43c-d6c1-4613-9839-5d00676c8f08", L"Graph_Paper"},
        {L"1810af9f-140f-4b22-945a-7087ba60ee91", L"Ellipse"},
        {L"9462a0c7-bd9c-4972-869e-7a13352dc9cd", L"Bezier"},
        {L"f42edc69-976b-4917-802a-1c4fed6297ef", L"Distort"},
        {L"441d6b88-877e-4d00-951f-4521b9987650", L"Contour"},
        {L"d72c98e8-59be-4a31-b9db-1d0e83bdd218", L"Blend"},
        {L"7c391635-ddb3-45b6-b62b-66827f20547c", L"2-Point_Line"},
        {L"a4561afd-624f-4943-bb8e-feb4e7bb89b7", L"Freehand"},
        {L"b0afd160-27bc-40e1-a197-8cf43510a9d1", L"B-Spline"},
        {L"faf6d5d5-1ecf-41aa-aabe-3e83cfc85fb7", L"Polyline"},
        {L"39243caf-50fd-4d48-8d57-6c2d155f8f51", L"3-Point_Curve"},
        {L"6a131f1c-82eb-4b30-9479-d3efcdf3b78d", L"Pen"},
        {L"f2edc14d-75cf-3eb9-4580-4d85629af1f9", L"Knife"},
        {L"874d2621-3a80-96b4-436e-e9f11b74bf02", L"Impact_Tool"},
        {L"5d09b650-fdad-462e-93c0-12859111f480", L"Artistic_Media"},
        {L"fb9a380a-4bbb-23bd-4e45-2eeed3e485b1", L"Freehand_Pick"},
        {L"01d4cd94-062d-4ebd-4f1c-d11dadeba76b", L"Diagonal_Dimension"},
        {L"6dae63ae-e6cb-7281-4674-327dd00c9b0a", L"Auto_Dimension"},
        {L"01c74da9-519f-f389-4368-b403356345ba", L"Angular_Dimension"},
        {L"998d385b-2b7c-49a5-4315-bfe6f8c5b230", L"Segment_Dimension"},
        {L"34bc1f24-e3df-40f7-995d-15133e220d4f", L"2-Point_Callout"},
        {L"71ed077c-c0ba-44ce-8969-6d868224249c", L"3-Point_Callout"},
        {L"c53ca24d-d4c2-4cfa-b0cb-521015c1683b", L"4-Point_Callout"},
        {L"a4aa56b9-7975-48ba-987a-9427b478ff54", L"Legless Callout"},
        {L"dda23c6e-cb19-4bdc-8e9c-1e3082d99bb7", L"Star"},
        {L"1c4173b2-86c8-4f9a-8e62-90e5b98be8a2", L"Common_Shapes"},
    };
    return names;
}

// Tools whose use is also reported as a message-trigger target.
const std::set<QvoString>& MessageTriggerTools() {
    // Each GUID here also has an entry in the name table, so using one of these tools gives two
    // reports. The keys must be in lower case, as they are there.
    static const std::set<QvoString> tools = {
        L"8f3b40f1-ced9-4efa-9295-0d048c88db58", L"c63176a6-c802-42c3-8b71-a758f99539ea",
        L"b4b2ecec-4dc4-4c76-aa55-abcb1c862cde", L"2c6e4e57-30d5-412a-bcc7-3c932dc7d7ad",
        L"af052244-1121-4a82-b0d2-194106db742a", L"e65d1597-722d-4afb-82fe-964d7ddff531",
        L"249b7791-6d54-401b-a326-378c53773a52", L"441d6b88-877e-4d00-951f-4521b9987650",
        L"1f16cb33-9819-4fa7-a3cd-5c4d61ba2db2",
    };
    return tools;
}

}  // namespace

void ReportToolUse(const QvoString& tool) {
    // Callers may pass either letter case, and lowering it once serves the comparison and both
    // table lookups.
    const QvoString key = tool.ToLower();
    if (key == kDefaultTool) return;
    // This report goes out before the named one. For Smart_Fill the two are
    // "Toolbox[MessageTriggerTarget]" and then "Toolbox[Smart_Fill]".
    if (MessageTriggerTools().count(key)) TrackFeature(L"Toolbox[MessageTriggerTarget]");
    // A GUID without an entry is passed over silently, so a new tool goes unreported under its
    // name until it is added to the table.
    if (auto it = ToolReportNames().find(key); it != ToolReportNames().end())
        TrackFeature(QvoString::Format(L"Toolbox[%s]", it->second.c_str()));
}

AppOrViewDataSource::AppOrViewDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] {
        // The setter bound here is PutActiveTool, which passes true for broadcast. A put from a
        // binding thus fires the tool's event and is reported like a choice by the user.
        DataSourcePropertyTable::RegisterStringAccessors(
            Table(), L"ActiveTool", Binding::Getter<QvoString>::FromMember(this, &AppOrViewDataSource::GetActiveTool),
            Binding::Setter<QvoString>::FromMember(this, &AppOrViewDataSource::PutActiveTool));
    });
}

// Text that is not a GUID is still stored and shown to the bindings, but it fires no event and is
// not reported. A put of "CloseDocument", for example, becomes the value of the property without
// closing anything through the event of that name.
void AppOrViewDataSource::SetActiveTool(const QvoString& tool, bool broadcast) {
    // The tool's text names an application event: only a tool identifier may
    // become one, never the name of another event.
    const bool wellFormed = GuidFromString(tool.view()).has_value();
    if (tool == m_activeTool) {
        // In the apply-colour state, choosing the active tool again repeats its event, so that
        // listeners hear of the second choice too. It is not reported again, and neither the
        // bindings nor the view are told, since the value is the same. The constant's parse result
        // is used without a test, so the constant must remain a valid GUID.
        if (broadcast && wellFormed && StateMachine::GetActiveBaseStateIdentifier() == *GuidFromString(kApplyColourState))
            IAppEventBroadcaster::GetInstance().NotifyListeners(tool);
        return;
    }
    // Stored before anything is announced, so a listener that reads the tool during the event sees
    // the new one. A listener that hands the same tool back with broadcast false ends in the
    // branch above, which keeps the call from going round in circles.
    m_activeTool = tool;
    // With broadcast false the change stays silent for event listeners and reports, but the
    // bindings and the view below still follow it.
    if (broadcast && wellFormed) {
        IAppEventBroadcaster::GetInstance().NotifyListeners(tool);
        ReportToolUse(tool);
    }
    NotifyPropertyChanged(L"ActiveTool");
    // The view is found through this source's data context. Without an application, or when the
    // context's view is not a WQZView, the pointer is null and the redraw is skipped.
    WQZApp* app = WQZApp::Get();
    auto* view = app ? dynamic_cast<WQZView*>(app->GetViewOfContext(GetDataContext())) : nullptr;
    // The shared pointer holds the object manager for the length of the call. A view without one
    // is passed over.
    if (std::shared_ptr<Transient::IObjectMgr> feedback = view ? view->GetTransientObjectMgr() : nullptr)
        feedback->InvalidateAll();
}
