/*
 * Connects the fill-style editor to one sample style. Once construction is finished a child
 * context is made for the editor, whose results arrive through ApplyStyle or SetProperties and end
 * up in m_style.
 */
#include "find/FindDocker/FindFillStyleDS.h"

#include "Binding/DataSourceFactory.h"
#include "Framework/DataContext.h"

FindFillStyleDS::FindFillStyleDS() {
    AddPostConstructCallback([this] { MakeChildContext(); });
}

FindFillStyleDS::~FindFillStyleDS() = default;

void FindFillStyleDS::MakeChildContext() {
    // The editor finds this source (as its applicator) through the child
    // context's parent chain.
    m_childContext = std::make_unique<Framework::DataContext>(L"FillStyle", L"fillStyle",
                                                              dynamic_cast<Framework::DataContext*>(GetDataContext()));
}

IDataContext* FindFillStyleDS::GetChildContext() const { return m_childContext.get(); }

void FindFillStyleDS::ApplyStyle(void*, Styles::IStyleEditor* editor) {
    m_editor = editor;
    if (!editor) return;
    std::map<Styles::PropertyKey, QvoString> scratch;
    // m_styles holds a pointer to m_style, so the editor is handed the sample itself; the scratch
    // map is dropped on return.
    editor->ApplyPropertiesTo(m_styles, true, GetCategories(), scratch);
}

void FindFillStyleDS::SetProperties(int index, const std::vector<Styles::PropertyPath>& keys, const Styles::Style* values) {
    // There is a single style here, so a call with another index or with null values changes
    // nothing.
    if (values && index == 0) m_style.SetProperties(*values, keys);
}

std::vector<Styles::PropertyKey> FindFillStyleDS::GetCategories() const { return {Styles::FillStyleCategoryName}; }

FindFillStyleDS* FindFindFillStyleDS(IDataContext* context) { return FindDataSource<FindFillStyleDS>(context); }
