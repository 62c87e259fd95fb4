// The library's objects: its interface, the tool registry, the tool
// manager and the service, and the text helpers they share.
#pragma once

#include <atomic>
#include <string>

#include "WritingToolsApi/WritingToolsApi.h"

namespace WtLib {

// The data folder set by SetPaths (UTF-8).
const std::string& DataFolder();

// UTF-16 <-> UTF-8; characters the other side cannot hold become U+FFFD.
std::string ToUtf8(const std::u16string& text);
std::u16string FromUtf8(const std::string& text);
std::wstring ToWide(const std::u16string& text);

// "en_US" -> language "EN", dialect "US".
WtLanguagePair PairOfLanguageName(const std::string& name);

// A reference-counted object answering its own interface and IUnknown.
template <class Interface>
class Counted : public Interface {
public:
    explicit Counted(const IID& iid) : m_iid(iid) {}
    virtual ~Counted() = default;
    HRESULT QueryInterface(const IID& iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != m_iid && iid != IID_IUnknown) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override {
        ULONG count = --m_count;
        if (count == 0) delete this;
        return count;
    }

private:
    IID m_iid;
    std::atomic<ULONG> m_count{1};
};

// New objects with one reference.
wtToolRegistry* NewToolRegistry();
wtToolManagerApp* NewToolManager();
// The one service object (not counted down to deletion).
IWtService* Service();

}  // namespace WtLib
