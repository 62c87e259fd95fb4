// The find engine's interface and the factory that makes it. The docker
// makes its engine through a factory installed at load time, so the
// engine's implementation lives apart from the pages that drive it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Strings/QvoString.h"

class CDrawlibDoc;
class WNodeHandle;

// The find engine: searches a document's pages with the search criteria,
// steps through the matches, selects them all or replaces in them.
class IFRWFindPage {
public:
    virtual ~IFRWFindPage() = default;
    // A change was logged in a document (transaction kind `code`).
    virtual void OnTransaction(int code) = 0;
    virtual void BuildResults() = 0;
    // Mode 1 the current page, 2 every page, 3 the pages listed in the text
    // ("1, 3-5") that exist; any other mode no page.
    virtual void SetSearchPagesOfActiveDocument(int mode, const QvoString& pageText) = 0;
    virtual void SetSearchPages(CDrawlibDoc* document, int mode, const QvoString& pageText) = 0;
    // `stay`: keep to the current page and do not wrap around.
    virtual void FindNext(bool stay) = 0;
    virtual void FindPrevious() = 0;
    // A null document is the active one.
    virtual void FindAll(CDrawlibDoc* document) = 0;
    virtual void Replace(CDrawlibDoc* document) = 0;
    virtual void ReplaceAll(CDrawlibDoc* document) = 0;
    virtual bool GetRestart() const = 0;
    virtual void SetRestart(bool on) = 0;
    virtual bool GetColourFlag() const = 0;
    virtual void SetColourFlag(bool on) = 0;
    virtual bool GetColourModelFlag() const = 0;
    virtual void SetColourModelFlag(bool on) = 0;
    virtual bool IsReplaceForm() const = 0;
    virtual bool GetColourReplacement() const = 0;
    virtual void SetColourReplacement(bool on) = 0;
    virtual std::uint32_t GetResultCount() const = 0;
    virtual bool HasResult(const WNodeHandle& node) const = 0;
};

// Makes an engine of replace form or search form, searching the pages or
// only the current selection.
using FindPageFactory = std::function<std::shared_ptr<IFRWFindPage>(bool replaceForm, bool selectionOnly)>;

// The docker's slot; empty until a page factory is installed.
FindPageFactory& FindDockerPageFactorySlot();
// Installs a factory by swapping it into the slot; answers the previous one.
FindPageFactory InstallFindPageFactory(FindPageFactory factory);

// The one engine of the process. GetFindPage keeps an engine of the asked
// form (whatever its selection flag) and otherwise makes a new one through
// the factory (std::bad_function_call without one); ReleaseFindPage drops it.
std::shared_ptr<IFRWFindPage> GetFindPage(bool replaceForm, bool selectionOnly);
std::shared_ptr<IFRWFindPage> HeldFindPage();
int ReleaseFindPage();
