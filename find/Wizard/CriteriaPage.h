// The shapes the find wizard's criteria pages come in, as bases a page
// class derives from with itself as T:
// - FlagPageDS: nothing to edit; the state word (0 or 1) is the page.
// - DirectPageDS: edits criteria of the search record through its own
//   properties; switching it on keeps particular criteria already chosen.
// - AddOnFlagPageDS: a flag page of an add-on object kind, told its kind
//   (and so its entry among the kind states) after it is made.
// Each page names its state word with `std::uint32_t* State()` (null when
// the page has no entry in the record: nothing is then read or written).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Binding/DataSourceImpl.h"
#include "Binding/PropertyDelegates.h"
#include "Xml/WXmlNode.h"
#include "datasources/DataSourcePropertyTable.h"
#include "find/Wizard/PageHandler.h"

class CFindInfo;

namespace CriteriaPages {

// The search record the pages edit (made when needed).
CFindInfo& Record();
// The state of an object-kind page: its entry among the record's kind
// states; null when the number lies outside them.
std::uint32_t* KindState(int pageNumber);
// The scale of the active document's numeric boxes; 1 without a document.
double GetDocumentScale();
// The bounds of width, height and similar boxes (internal units).
inline constexpr double kLowestSize = 1.0;
inline constexpr double kHighestSize = 914400000.0;
// An item's number attribute ("@index", "@id"...); the fallback when it is
// missing or not a number.
int AttributeInt(const WXmlNode& node, const wchar_t* name, int fallback);
// The first item under the container whose attribute holds the number;
// invalid when none does.
WXmlNode ItemWith(const WXmlNode& container, const wchar_t* attribute, long long value);

// Registers the read-only "PageEnabled" of a page.
void RegisterPageEnabled(IReflectableImpl<IDataSource>& table, IPageHandler& page);

using DataSourcePropertyTable::FunctionProperty;
using DataSourcePropertyTable::RegisterFunctions;

}  // namespace CriteriaPages

template <typename T>
class FlagPageDS : public DataSource<T>, public IPageHandler {
public:
    bool IsEnabled() override {
        const std::uint32_t* state = Self().State();
        return state && *state != PageState::Off;
    }
    void SetEnabled(bool on) override {
        if (std::uint32_t* state = Self().State()) *state = on ? PageState::Any : PageState::Off;
    }
    void UpdateState() override {}

private:
    T& Self() { return static_cast<T&>(*this); }
};

template <typename T>
class DirectPageDS : public DataSource<T>, public IPageHandler {
public:
    bool IsEnabled() override {
        const std::uint32_t* state = Self().State();
        return state && *state != PageState::Off;
    }
    void SetEnabled(bool on) override {
        if (std::uint32_t* state = Self().State()) PageState::Enable(*state, on);
        this->NotifyPropertyChanged(EnabledNotice());
    }
    // Most pages settle nothing: their state is what the user switched.
    void UpdateState() override {}
    int GetPageEnabled() { return IsEnabled() ? 1 : 0; }

protected:
    // What a page announces when switched; a page may list more.
    virtual QvoString EnabledNotice() const { return L"PageEnabled"; }

private:
    T& Self() { return static_cast<T&>(*this); }
};

template <typename T>
class AddOnFlagPageDS : public FlagPageDS<T>, public IAddOnKindPage {
public:
    void SetKind(int pageNumber, const QvoString& kindName) override {
        m_pageNumber = pageNumber;
        m_kindName = kindName;
    }
    std::uint32_t* State() { return CriteriaPages::KindState(m_pageNumber); }
    int GetPageNumber() const noexcept { return m_pageNumber; }
    const QvoString& GetKindName() const noexcept { return m_kindName; }

private:
    int m_pageNumber = 0;
    QvoString m_kindName;
};
