// The clipboard and drag operations the tool libraries call on the
// application.
#pragma once

#include "Clipboard/QvoClip.h"
#include "Win32/Types.h"

class CDrawlibDoc;
class IDrawDocComponent;
class WQZView;

// A point in internal units.
struct ClipboardPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ClipboardPoint&, const ClipboardPoint&) = default;
};

// An object whose long operation runs under the wait cursor.
class IClipboardOperation {
public:
    virtual ~IClipboardOperation() = default;
    virtual long Run(unsigned flags) = 0;
};

class IQZClipboardCommands {
public:
    virtual ~IQZClipboardCommands() = default;
    virtual int StartDrag(WQZView* view, ClipboardPoint point, int flags) = 0;
    // The first format a paste would take, or 0.
    virtual UINT GetPasteFormats(const QvoClip::DataPtr& data) = 0;
    virtual void GetDragStartPoint(ClipboardPoint& point) = 0;
    virtual int CanPaste(const QvoClip::DataPtr& data) = 0;
    virtual int HasBrimselData(const QvoClip::DataPtr& data) = 0;
    virtual bool PasteFormat(CDrawlibDoc* document, const QvoClip::DataPtr& data, long x, long y) = 0;
    virtual void Paste(CDrawlibDoc* document) = 0;
    virtual bool PasteByFormat(CDrawlibDoc* document, UINT format, const QvoClip::DataPtr& data) = 0;
    // 0 without an object.
    virtual long RunWithWaitCursor(IClipboardOperation* operation) = 0;
    // The document whose data this application put on the clipboard last,
    // or null.
    virtual IDrawDocComponent* GetClipboardDocument() = 0;
};
