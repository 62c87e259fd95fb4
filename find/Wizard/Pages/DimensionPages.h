// The criteria pages of the dimension kinds an add-on component offers
// (linear and angular): the kind is sought, or sought with the component's
// own criteria, which the component edits in a dialog of its own.
#pragma once

#include "find/Wizard/CriteriaPage.h"
#include "find/Wizard/ShellPage.h"

// The body both dimension pages show in their separate contexts.
class DimensionPagesDS : public DataSource<DimensionPagesDS> {
public:
    DimensionPagesDS();
    void Bind(int pageNumber, const QvoString& captionId);

    bool IsEnabled();
    void SetEnabled(bool on);
    // Both kinds keep their state: a kind made specific through "Dimension"
    // stays specific, so the component's criteria take part in the search.
    void UpdateState() {}

    int GetPageEnabled() { return IsEnabled() ? 1 : 0; }
    void SetPageEnabled(const int& value) { SetEnabled(value != 0); }
    QvoString GetDimensionText();
    int GetDimension();
    void SetDimension(const int& value);
    // Lets the component edit its criteria; an empty result keeps them.
    void ShowDimension();
    int GetPageNumber() const noexcept { return m_pageNumber; }

private:
    void BuildTable();
    int m_pageNumber = -1;
    QvoString m_captionId;
};

template <typename T>
class DimensionShellDS : public ShellPageDS<T, DimensionPagesDS>, public IAddOnKindPage {
public:
    void SetKind(int pageNumber, const QvoString& kindName) override {
        m_pageNumber = pageNumber;
        m_kindName = kindName;
    }
    QvoString ContextNames() const { return QvoString(T::kContextName) + L"DS"; }
    void BindBody(DimensionPagesDS& body) { body.Bind(m_pageNumber, T::kCaptionId); }

private:
    int m_pageNumber = 0;
    QvoString m_kindName;
};

class LinearPageDS : public DimensionShellDS<LinearPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"LinearPage";
    static constexpr const wchar_t* kCaptionId = L"8507211b-8ac7-4dab-a5e0-8d482664cd68";
};

class AngularPageDS : public DimensionShellDS<AngularPageDS> {
public:
    static constexpr const wchar_t* kContextName = L"AngularPage";
    static constexpr const wchar_t* kCaptionId = L"ea2492db-2b1a-4d0d-b219-fd84dab709a7";
};
