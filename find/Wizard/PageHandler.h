// What every criteria page of the find wizard offers the wizard: whether its
// kind or property takes part in the search, switching it on and off, and
// settling its state in the search record before a search.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

class IPageHandler {
public:
    virtual ~IPageHandler() = default;
    virtual bool IsEnabled() = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual void UpdateState() = 0;
};

// A page state as the search record keeps it.
namespace PageState {
inline constexpr std::uint32_t Off = 0;
inline constexpr std::uint32_t Any = 1;       // any object of the kind, any value of the property
inline constexpr std::uint32_t Specific = 2;  // with the page's particular criteria

// Switching on keeps particular criteria already chosen; off forgets them.
inline void Enable(std::uint32_t& state, bool on) {
    if (!on)
        state = Off;
    else if (state == Off)
        state = Any;
}
// The settled state of an enabled page: particular when any criterion is set.
inline void Settle(std::uint32_t& state, bool anyCriterion) {
    if (state != Off) state = anyCriterion ? Specific : Any;
}
}  // namespace PageState

// Pages for add-on object kinds learn their kind after they are made: the
// kind id is their entry in the record's object-kind states.
class IAddOnKindPage {
public:
    virtual ~IAddOnKindPage() = default;
    virtual void SetKind(int pageNumber, const QvoString& kindName) = 0;
};

// The page of a parametric-shape kind forwards to a body that implements the
// page itself (made in the page's separate context).
template <typename T>
class PageHandlerImpl : public IPageHandler {
public:
    bool IsEnabled() override { return static_cast<T*>(this)->PageBody().IsEnabled(); }
    void SetEnabled(bool on) override { static_cast<T*>(this)->PageBody().SetEnabled(on); }
    void UpdateState() override { static_cast<T*>(this)->PageBody().UpdateState(); }
};
