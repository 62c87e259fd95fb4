// Links text frames so that text flows from one into the next: pushed with
// a paragraph frame and the flow handle pressed on it. The pointer shows
// whether the object under it can take the flow; a click on a frame links
// it, a click on a shape or on empty page makes a frame there (inside the
// shape, or filling the page) and links it, and a drag makes a frame of the
// dragged box and links it. On a page other than the source's, a ghost of
// the source shows where a copy of its frame would lie; a click inside it
// makes that frame. Escape leaves without a change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "DocEngine/WNodeHandle.h"
#include "Tools/ObjectGeometry.h"
#include "StateMachine/States/AuxiliaryDrawState.h"
#include "StateMachine/States/StateIdentifiers.h"
#include "Tools/PointerDrag.h"

class CDrawlibDoc;
class CDrawModel;
class WQZView;
namespace Transient {
class TransientPolygon;
class IObjectMgr;
}

class CStateTextLinkFrames : public AuxiliaryDrawState, public IDrawStateHint, public IPluginSnap {
public:
    static constexpr GUID kStateId = CoreStateId(0x5F85CCED);
    // The cursors: the flow handle's (after, before) and over a target that can take the flow.
    static constexpr const wchar_t* kCursorAfter = L"cf169113-0603-95a3-4fe9-ae538bffb2c6";
    static constexpr const wchar_t* kCursorBefore = L"32b46e01-f4a3-c4bd-41fe-00130094be2f";
    static constexpr const wchar_t* kCursorLink = L"03877970-2a8c-3d8a-44cb-7d1e380f1603";
    // The ghost's outline: solid, dashed while the pointer is over it.
    static constexpr std::uint32_t kGhostColour = 0xC0C0C0;
    // lParam of SM_ENTER: the flow handle in the low 16 bits, the rubber band in the next 16.
    static constexpr int64_t EnterParam(unsigned flowHandle, bool rubberBand) {
        return int64_t(flowHandle & 0xFFFF) | (rubberBand ? int64_t(1) << 16 : 0);
    }

    CStateTextLinkFrames();
    ~CStateTextLinkFrames() override;
    void GetStateId(GUID& id) const override { id = kStateId; }
    // The ghost of the source on the page shown, when that is not the source's page.
    std::optional<DocumentRect> GhostRect() const { return m_ghostRect; }
    QvoString GetHint(IDrawViewComponent*) const override { return L"HINTS_LinkParaTextFrames"; }
    // Answers every message as not consumed, as the machine expects of this state.
    bool OnMessage(const StateMessage& msg) override;

private:
    void Enter(const StateMessage& msg);
    void Leave(const StateMessage& msg);
    void Release(const StateMessage& msg, WQZView& view, CDrawlibDoc& document);
    // Links the source with `target` in the flow handle's order.
    void LinkTo(CDrawlibDoc& document, const WNodeHandle& target);
    WNodeHandle SelectedAfterLink(const CDrawModel& model, const WNodeHandle& target) const;
    // Places (or hides) the ghost for the page shown, and marks it hovered.
    void PlaceGhost(WQZView& view, const CDrawModel& model, std::optional<DocumentPoint> pointer);
    void RemoveGhost();

    WNodeHandle m_source;
    unsigned m_flowHandle = 0;
    bool m_rubberBand = false;
    PointerDrag m_drag;
    std::optional<DocumentRect> m_ghostRect;
    std::unique_ptr<Transient::TransientPolygon> m_ghost;
    std::shared_ptr<Transient::IObjectMgr> m_ghostManager;
};
