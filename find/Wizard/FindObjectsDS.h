// The find wizard's data source, as the find-objects page drives it: one
// lives for one call, rebuilds its property tree, loads the page's state and
// reports the properties its query holds, by property group.
#pragma once

#include <list>
#include <unordered_map>

#include "Binding/DataSourceImpl.h"

class FindObjectsDockerDS;

// Property-group display name -> the display names of its chosen properties.
using ChosenPropertiesMap = std::unordered_map<QvoString, std::list<QvoString>>;

class IFindObjectsDS {
public:
    virtual ~IFindObjectsDS() = default;
    // Shows the wizard unless `fromSelection`; true when accepted (always
    // from the selection), and then its chosen properties are recomputed.
    virtual bool RunWizard(bool fromSelection) = 0;
    virtual void ReloadFromDocker() = 0;
    virtual const ChosenPropertiesMap& GetChosenProperties() const = 0;
    virtual void RecomputeChosenProperties() = 0;
};

class FindObjectsDS : public DataSource<FindObjectsDS>, public IFindObjectsDS {
public:
    static constexpr const wchar_t* kWizardDialog = L"FindWizard";

    void SetDocker(FindObjectsDockerDS* docker) noexcept { m_docker = docker; }

    bool RunWizard(bool fromSelection) override;
    void ReloadFromDocker() override;
    const ChosenPropertiesMap& GetChosenProperties() const override { return m_chosen; }
    void RecomputeChosenProperties() override;

    void BuildPropertiesTree() {}
    void LoadStateFromDocker();

    // From the selection: a fresh search record with the selected object's
    // properties (a warning when there is none), then the wizard without
    // showing it. Otherwise the search record is made when needed and the
    // wizard shown. With a docker, accepted properties go to it.
    static bool StartFindWizard(bool fromSelection, FindObjectsDockerDS* docker);

private:
    FindObjectsDockerDS* m_docker = nullptr;
    ChosenPropertiesMap m_chosen;
};
