// The application's clipboard manager: the tool libraries' clipboard
// commands and the data this application put on the clipboard last, which
// may stay there when their document closes.
#pragma once

#include <memory>

#include "services/Clipboard/IQZClipboardCommands.h"

class WClipDataSource;

// What the application put on the clipboard: the clipboard's data object and
// the document the data were copied from.
struct ClipboardServerItem {
    CDrawlibDoc* document = nullptr;
    std::shared_ptr<QvoClip::DataObject> data;
    bool allSelected = false;  // every object of the page was selected
    std::shared_ptr<WClipDataSource> server;  // the server item's data source behind `data`
};

// Holds one server item with a reference of its own.
class OleItemHolder {
public:
    const std::shared_ptr<ClipboardServerItem>& Get() const noexcept { return m_item; }
    // Lets go of the held item and holds the new one (none: empty).
    static void Reset(OleItemHolder& holder, std::shared_ptr<ClipboardServerItem> item);

private:
    std::shared_ptr<ClipboardServerItem> m_item;
};

class WClipboardManager : public IQZClipboardCommands {
public:
    int StartDrag(WQZView* view, ClipboardPoint point, int flags) override;
    UINT GetPasteFormats(const QvoClip::DataPtr& data) override;
    void GetDragStartPoint(ClipboardPoint& point) override;
    int CanPaste(const QvoClip::DataPtr& data) override;
    int HasBrimselData(const QvoClip::DataPtr& data) override;
    bool PasteFormat(CDrawlibDoc* document, const QvoClip::DataPtr& data, long x, long y) override;
    void Paste(CDrawlibDoc* document) override;
    bool PasteByFormat(CDrawlibDoc* document, UINT format, const QvoClip::DataPtr& data) override;
    long RunWithWaitCursor(IClipboardOperation* operation) override;
    IDrawDocComponent* GetClipboardDocument() override;

    OleItemHolder& GetHolder() noexcept { return m_holder; }
    const std::shared_ptr<ClipboardServerItem>& GetItem() const noexcept { return m_holder.Get(); }

private:
    OleItemHolder m_holder;
};

// The application's manager; null without an application.
WClipboardManager* GetApplicationClipboardManager();

// Called as a document (or the application) closes: when the manager holds
// the data of that document, they stay on the clipboard or the clipboard is
// emptied (the "Warnings" settings decide, or the user), and the manager
// lets go of them.
void ClearApplicationClipboard(WClipboardManager* manager, IDrawDocComponent* document);
