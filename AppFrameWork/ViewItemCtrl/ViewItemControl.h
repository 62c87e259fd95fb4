// The control type "viewItemCtrl": shows a document view inside a framework item.
#pragma once

#include "Framework/Controls/ControlTypeRegistrar.h"

inline constexpr const wchar_t* kViewItemControlType = L"viewItemCtrl";

class viewItemCtrl_factory : public IControlFactory {
public:
    explicit viewItemCtrl_factory(ControlFactoryArgument argument) : IControlFactory(kViewItemControlType, argument) {}
};

class viewItemCtrl_factoryfactory : public IControlFactoryFactory {
public:
    IControlFactory* Create(ControlFactoryArgument argument) override;
    const wchar_t* Name() const override { return kViewItemControlType; }
};
