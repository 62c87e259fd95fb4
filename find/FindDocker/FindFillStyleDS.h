// The sample fill of the find criteria's pattern kinds: a fill style that
// the fill-style editor, working in this data source's child context,
// applies its result to instead of the document's objects.
#pragma once

#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Styles/CustomStyleApplicator.h"

class IDataContext;
namespace Framework {
class DataContext;
}

class FindFillStyleDS : public DataSource<FindFillStyleDS>, public Styles::ICustomStyleApplicator {
public:
    FindFillStyleDS();
    ~FindFillStyleDS() override;

    void ApplyStyle(void* target, Styles::IStyleEditor* editor) override;
    void SetProperties(int index, const std::vector<Styles::PropertyPath>& keys, const Styles::Style* values) override;
    std::vector<Styles::PropertyKey> GetCategories() const override;

    Styles::Style& GetStyle() noexcept { return m_style; }
    IDataContext* GetChildContext() const;

private:
    void MakeChildContext();

    Styles::Style m_style{Styles::FillStyleCategoryName};
    std::vector<Styles::Style*> m_styles{&m_style};
    Styles::IStyleEditor* m_editor = nullptr;
    std::unique_ptr<Framework::DataContext> m_childContext;
};

// The data context's FindFillStyleDS; null when it holds none.
FindFillStyleDS* FindFindFillStyleDS(IDataContext* context);
