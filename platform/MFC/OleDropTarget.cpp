#include "MFC/OleDropTarget.h"

#include "MFC/Wnd.h"

namespace {
constexpr DWORD kRightButton = 0x0002;  // MK_RBUTTON
constexpr DROPEFFECT kNotHandled = DROPEFFECT(-1);
constexpr DROPEFFECT kAllEffects = 1 | 2 | 4;
}  // namespace

// Turns the window layer's calls into the handlers' calls: screen points to
// the window's client points, the data object kept from enter to drop.
class COleDropTarget::Interface : public IDropTarget {
public:
    explicit Interface(COleDropTarget& owner) : m_owner(owner) {}

    HRESULT DragEnter(IDataObject* data, DWORD keyState, POINT screenPoint, DWORD* effect) override {
        m_data.Attach(data);
        m_keyState = keyState;
        const DROPEFFECT answer = m_owner.OnDragEnter(Window(), &m_data, keyState, ToClient(screenPoint));
        if (effect) *effect = answer;
        return S_OK;
    }
    HRESULT DragOver(DWORD keyState, POINT screenPoint, DWORD* effect) override {
        m_keyState = keyState;
        const DROPEFFECT answer = m_owner.OnDragOver(Window(), &m_data, keyState, ToClient(screenPoint));
        if (effect) *effect = answer;
        return S_OK;
    }
    HRESULT DragLeave() override {
        m_owner.OnDragLeave(Window());
        m_data.Release();
        return S_OK;
    }
    HRESULT Drop(IDataObject* data, DWORD keyState, POINT screenPoint, DWORD* effect) override {
        m_data.Attach(data);
        const CPoint point = ToClient(screenPoint);
        CWnd* window = Window();
        // The effect the pointer last showed is the default one.
        const DROPEFFECT shown = m_owner.OnDragOver(window, &m_data, keyState, point);
        const DROPEFFECT allowed = effect ? *effect : kAllEffects;
        // A right-button drag lets the target choose among the allowed
        // effects (a drop menu); any other drop is a plain one.
        DROPEFFECT done = kNotHandled;
        if (m_keyState & kRightButton) done = m_owner.OnDropEx(window, &m_data, shown, allowed, point);
        if (done == kNotHandled) done = shown && m_owner.OnDrop(window, &m_data, shown, point) ? shown : 0;
        if (!done) m_owner.OnDragLeave(window);
        if (effect) *effect = done;
        m_data.Release();
        return S_OK;
    }

private:
    CWnd* Window() const { return CWnd::FromHandlePermanent(m_owner.m_hWnd); }
    CPoint ToClient(POINT screenPoint) const {
        if (m_owner.m_hWnd) ::ScreenToClient(m_owner.m_hWnd, &screenPoint);
        return CPoint(screenPoint);
    }

    COleDropTarget& m_owner;
    COleDataObject m_data;
    DWORD m_keyState = 0;
};

COleDropTarget::COleDropTarget() : m_interface(std::make_unique<Interface>(*this)) {}

COleDropTarget::~COleDropTarget() { COleDropTarget::Revoke(); }

IDropTarget* COleDropTarget::GetInterface() { return m_interface.get(); }

BOOL COleDropTarget::Register(CWnd* window) {
    if (!window || !window->m_hWnd) return FALSE;
    if (FAILED(RegisterDragDrop(window->m_hWnd, m_interface.get()))) return FALSE;
    m_hWnd = window->m_hWnd;
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (!m_hWnd) return;
    // Revoke only our own registration: the window may be gone and its
    // handle reused.
    if (QvoWin32::GetRegisteredDropTarget(m_hWnd) == m_interface.get()) RevokeDragDrop(m_hWnd);
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return 0; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return 0; }
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) { return kNotHandled; }
void COleDropTarget::OnDragLeave(CWnd*) {}
