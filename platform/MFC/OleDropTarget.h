// A window's drop target in the framework's way: Register binds it to a
// window (through RegisterDragDrop), and the drags over that window reach
// its virtual handlers with points in the window's client coordinates.
#pragma once

#include <memory>

#include "MFC/AfxTypes.h"
#include "Win32/DragDrop.h"

class CWnd;

using DROPEFFECT = DWORD;

// The data of a drag as the handlers see it (not owned).
class COleDataObject {
public:
    void Attach(IDataObject* data) { m_data = data; }
    void Release() { m_data = nullptr; }
    IDataObject* GetIDataObject() const { return m_data; }

private:
    IDataObject* m_data = nullptr;
};

class COleDropTarget {
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // False when the window has no handle or the registration fails.
    BOOL Register(CWnd* window);
    // Ends the registration (nothing when there is none).
    virtual void Revoke();
    HWND GetRegisteredWindow() const { return m_hWnd; }

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point);
    // A right-button drop; (DROPEFFECT)-1 when not handled: the drop then
    // goes to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT defaultEffect, DROPEFFECT effects,
                                CPoint point);
    virtual void OnDragLeave(CWnd* window);

    // The window-layer interface that the registration hands over.
    IDropTarget* GetInterface();

private:
    class Interface;
    std::unique_ptr<Interface> m_interface;
    HWND m_hWnd = nullptr;
};
