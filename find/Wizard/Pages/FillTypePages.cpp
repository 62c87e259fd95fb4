/*
 * Presents one fill kind's state word as a choice between any fill of the kind and one with
 * particular properties, for six kinds. The word in the search record is all the state there is:
 * GetSpecific and SetSpecific both reach it through State(), and the page keeps no copy. The
 * post-construct callback runs BuildTable, which ties these methods to the property names.
 */
#include "find/Wizard/Pages/FillTypePages.h"

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"

template <typename T, int FillKind, int Slot>
void FillTypePageDS<T, FillKind, Slot>::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = this->Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    RegisterIntAccessors(table, L"Specific", Binding::Getter<int>::FromMember(this, &FillTypePageDS::GetSpecific),
                         Binding::Setter<int>::FromMember(this, &FillTypePageDS::SetSpecific));
    RegisterCommand(table, L"OnSelectProperties", this, &FillTypePageDS::OnSelectProperties);
}

template <typename T, int FillKind, int Slot>
std::uint32_t* FillTypePageDS<T, FillKind, Slot>::State() {
    // The address is looked up afresh on each call, so nothing here holds on to it.
    return &CriteriaPages::Record().fillKinds.kinds[FillKind];
}

template <typename T, int FillKind, int Slot>
int FillTypePageDS<T, FillKind, Slot>::GetSpecific() {
    // Off and Any both read as 0.
    return *State() == PageState::Specific ? 1 : 0;
}

// Zero stores Any rather than Off, so either choice leaves the page switched on.
template <typename T, int FillKind, int Slot>
void FillTypePageDS<T, FillKind, Slot>::SetSpecific(const int& value) {
    *State() = value ? PageState::Specific : PageState::Any;
    // PageEnabled is announced too, because the write may have taken the word out of Off.
    this->NotifyPropertyChanged(L"PageEnabled,Specific");
}

template <typename T, int FillKind, int Slot>
void FillTypePageDS<T, FillKind, Slot>::OnSelectProperties() {
    // The fill-properties dialog belongs to the fill user interface, which
    // this system does not include: the kind's sample fill stays as the
    // record holds it (made for its kind by the reset, or read from a file).
}

// The member bodies live in this source file, so each page class needs its explicit instantiation
// here to link.
template class FillTypePageDS<WFountainFillPageDS, FindCriteria::FillKinds::Fountain, FindCriteria::FountainSlot>;
template class FillTypePageDS<W2ColorFillPageDS, FindCriteria::FillKinds::TwoColorPattern, FindCriteria::TwoColorSlot>;
template class FillTypePageDS<WBitmapFillPageDS, FindCriteria::FillKinds::BitmapPattern, FindCriteria::BitmapPatternSlot>;
template class FillTypePageDS<WVectorFillPageDS, FindCriteria::FillKinds::VectorPattern, FindCriteria::VectorPatternSlot>;
template class FillTypePageDS<WTextureFillPageDS, FindCriteria::FillKinds::Texture, FindCriteria::TextureSlot>;
template class FillTypePageDS<WPostScriptFillPageDS, FindCriteria::FillKinds::PostScript, FindCriteria::PostScriptSlot>;
