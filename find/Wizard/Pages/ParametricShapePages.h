// The criteria pages of the parametric shape kinds an add-on component
// offers (prism, cylinder, well, thread): measurements to compare, each
// with a check, kept as the component's criteria block of the kind.
#pragma once

#include <optional>

#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"
#include "find/Wizard/Pages/ParametricShapeCriteria.h"
#include "find/Wizard/ShellPage.h"

struct FindComponentCriteria;

// The body the four pages show in their separate contexts; the page itself.
class ParametricShapePageDS : public DataSource<ParametricShapePageDS>, public IPageHandler {
public:
    ParametricShapePageDS();
    void Bind(int pageNumber, const QvoString& kindName);

    bool IsEnabled() override;
    // The kind alone: particular criteria come only from UpdateState.
    void SetEnabled(bool on) override;
    // Writes the criteria, once read or edited, into the kind's block.
    void UpdateState() override;

    // The criteria, read from the kind's block on first use.
    ParametricShapeCriteria& Criteria();
    bool HasCriteria() const noexcept { return m_criteria.has_value(); }
    void OnReset();

    int GetPageNumber() const noexcept { return m_pageNumber; }
    const QvoString& GetKindName() const noexcept { return m_kindName; }

    // The four measures that carry a unit, in table order.
    enum Measure { Radius, Length, DistFromStart, DistFromEnd, MeasureCount };

private:
    void BuildTable();
    void BuildUnitLists();
    FindComponentCriteria* Entry();

    int m_pageNumber = -1;
    QvoString m_kindName;
    std::optional<ParametricShapeCriteria> m_criteria;
    WXmlDoc m_document;
    WXmlNode m_unitLists[MeasureCount];
    int m_units[MeasureCount] = {};
};

template <typename T>
class ParametricShapeShellDS : public ShellPageDS<T, ParametricShapePageDS>, public IAddOnKindPage {
public:
    void SetKind(int pageNumber, const QvoString& kindName) override {
        m_kindName = kindName;
        m_pageNumber = pageNumber;
    }
    QvoString ContextNames() const { return QvoString(T::kContextName) + L"DS"; }
    void BindBody(ParametricShapePageDS& body) { body.Bind(m_pageNumber, m_kindName); }

private:
    QvoString m_kindName;
    int m_pageNumber = 0;
};

class PrismPageDS : public ParametricShapeShellDS<PrismPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"PrismPage";
};
class CylinderPageDS : public ParametricShapeShellDS<CylinderPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"CylinderPage";
};
class WellPageDS : public ParametricShapeShellDS<WellPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"WellPage";
};
class ThreadPageDS : public ParametricShapeShellDS<ThreadPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"ThreadPage";
};
