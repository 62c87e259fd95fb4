// Small adapters through which other libraries reach a document: the
// export preview's source and the document-management integration. Each
// holds the document that made it.
#pragma once

#include "Strings/QvoString.h"

class WQZDoc;

namespace ExportPreview {
class IExportSource {
public:
    virtual ~IExportSource() = default;
    virtual WQZDoc* GetDocument() = 0;
    virtual bool CanExport() = 0;
};
}  // namespace ExportPreview

namespace QvoSharepoint {
class IDocManagement {
public:
    virtual ~IDocManagement() = default;
    virtual bool SaveToPath(const QvoString& path, const QvoString& fileName) = 0;
    virtual void GetDefaultExtension(QvoString& extension) = 0;
    virtual bool IsModified() = 0;
    virtual QvoString GetPathName() = 0;
};
}  // namespace QvoSharepoint

class QZExportSource : public ExportPreview::IExportSource {
public:
    explicit QZExportSource(WQZDoc* document) : m_document(document) {}
    WQZDoc* GetDocument() override { return m_document; }
    // False without selection analysis, without objects, with nothing an
    // export could show, or while the document is being exported or saved.
    bool CanExport() override;

private:
    WQZDoc* m_document;
};

class QZDocManagement : public QvoSharepoint::IDocManagement {
public:
    explicit QZDocManagement(WQZDoc* document) : m_document(document) {}
    // Saves a native copy into the folder under the name, in the
    // foreground (multitasking is switched off meanwhile and restored).
    bool SaveToPath(const QvoString& path, const QvoString& fileName) override;
    // The extension of the default document kind; empty for an unknown kind.
    void GetDefaultExtension(QvoString& extension) override;
    bool IsModified() override;
    QvoString GetPathName() override;

private:
    WQZDoc* m_document;
};
