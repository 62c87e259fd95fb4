#include "find/Wizard/Pages/DistortionPageDS.h"

#include "datasources/DataSourcePropertyTable.h"
#include "find/Criteria/FindInfo.h"

namespace {
FindCriteria::DistortionCriteria& Checks() { return CriteriaPages::Record().distortion; }
}  // namespace

DistortionPageDS::DistortionPageDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void DistortionPageDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    using Get = Binding::Getter<int>;
    using Set = Binding::Setter<int>;
    auto& table = Table();
    CriteriaPages::RegisterPageEnabled(table, *this);
    const struct {
        const wchar_t* name;
        int (DistortionPageDS::*get)();
        void (DistortionPageDS::*set)(const int&);
    } checks[] = {
        {L"PushAndPull", &DistortionPageDS::GetPushAndPull, &DistortionPageDS::SetPushAndPull},
        {L"Zipper", &DistortionPageDS::GetZipper, &DistortionPageDS::SetZipper},
        {L"Random", &DistortionPageDS::GetRandom, &DistortionPageDS::SetRandom},
        {L"Smooth", &DistortionPageDS::GetSmooth, &DistortionPageDS::SetSmooth},
        {L"Local", &DistortionPageDS::GetLocal, &DistortionPageDS::SetLocal},
        {L"Twister", &DistortionPageDS::GetTwister, &DistortionPageDS::SetTwister},
    };
    for (const auto& check : checks)
        RegisterIntAccessors(table, check.name, Get::FromMember(this, check.get), Set::FromMember(this, check.set));
    RegisterCommand(table, L"OnReset", this, &DistortionPageDS::OnReset);
}

std::uint32_t* DistortionPageDS::State() {
    return &CriteriaPages::Record().effects.effects[FindCriteria::SpecialEffects::Distortion];
}

void DistortionPageDS::UpdateState() {
    const auto& c = Checks();
    const bool any = c.pushAndPull || c.zipper || c.random || c.smooth || c.local || c.twister;
    PageState::Settle(*State(), any);
}

int DistortionPageDS::GetPushAndPull() { return static_cast<int>(Checks().pushAndPull); }
int DistortionPageDS::GetZipper() { return static_cast<int>(Checks().zipper); }
int DistortionPageDS::GetRandom() { return static_cast<int>(Checks().random); }
int DistortionPageDS::GetSmooth() { return static_cast<int>(Checks().smooth); }
int DistortionPageDS::GetLocal() { return static_cast<int>(Checks().local); }
int DistortionPageDS::GetTwister() { return static_cast<int>(Checks().twister); }

void DistortionPageDS::SetPushAndPull(const int& value) {
    Checks().pushAndPull = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"PushAndPull");
}

void DistortionPageDS::SetZipper(const int& value) {
    auto& c = Checks();
    c.zipper = static_cast<std::uint32_t>(value);
    if (value != 0) {
        c.random = c.zipper;
        NotifyPropertyChanged(L"Random");
        c.smooth = c.zipper;
        NotifyPropertyChanged(L"Smooth");
        c.local = c.zipper;
        NotifyPropertyChanged(L"Local");
    }
    NotifyPropertyChanged(L"Zipper");
}

void DistortionPageDS::SetRandom(const int& value) {
    Checks().random = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"Random");
}

void DistortionPageDS::SetSmooth(const int& value) {
    Checks().smooth = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"Smooth");
}

void DistortionPageDS::SetLocal(const int& value) {
    Checks().local = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"Local");
}

void DistortionPageDS::SetTwister(const int& value) {
    Checks().twister = static_cast<std::uint32_t>(value);
    NotifyPropertyChanged(L"Twister");
}

void DistortionPageDS::OnReset() {
    auto& c = Checks();
    c.pushAndPull = c.zipper = c.twister = 0;
    NotifyPropertyChanged(L"PushAndPull,Zipper,Twister");
}
