#include "Framework/DataContext.h"

#include <algorithm>

#include "Binding/DataSourceRegistrar.h"

namespace Framework {

namespace {
uint64_t NextSequence() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

DataContext::DataContext(const QvoString& name, const QvoString& categories, DataContext* parent)
    : m_name(name), m_sequence(NextSequence()), m_parent(parent) {
    m_categories.push_back(name);
    for (const QvoString& category : categories.Tokenize(L",")) m_categories.push_back(category.Trimmed());
}

DataContext::~DataContext() {
    while (!m_children.empty()) m_children.pop_back();
    DestroyDataSources();
}

void DataContext::DestroyDataSources(IDataSource* keep) {
    for (auto& child : m_children) child->DestroyDataSources(keep);
    std::vector<IDataSource*> kept;
    while (!m_sources.empty()) {
        IDataSource* source = m_sources.back();
        m_sources.pop_back();
        if (source == keep)
            kept.push_back(source);
        else
            delete source;
    }
    m_sources = kept;
}

IDataSource* DataContext::FindOwnDataSource(const QvoString& registeredName) const {
    for (IDataSource* source : m_sources)
        if (source->GetDataSourceName() == registeredName) return source;
    return nullptr;
}

IDataSource* DataContext::FindDataSource(const QvoString& registeredName) {
    for (DataContext* context = this; context; context = context->m_parent)
        if (IDataSource* source = context->FindOwnDataSource(registeredName)) return source;
    return nullptr;
}

bool DataContext::Accepts(const QvoString& factoryContexts) const {
    for (const QvoString& wanted : factoryContexts.Tokenize(L","))
        for (const QvoString& category : m_categories)
            if (category == wanted.Trimmed()) return true;
    return false;
}

bool DataContext::HasCategory(const QvoString& category) const {
    return std::find(m_categories.begin(), m_categories.end(), category) != m_categories.end();
}

IDataSource* DataContext::CreateDataSource(const QvoString& registeredName) {
    IDataSource* created = IDataSourceRegistrar::GetInstance().CreateDataSource(registeredName, this);
    if (created) m_sources.push_back(created);
    return created;
}

void DataContext::CollectContexts(std::vector<DataContext*>& contexts) {
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) (*it)->CollectContexts(contexts);
    contexts.push_back(this);
    std::stable_sort(contexts.begin(), contexts.end(),
                     [](const DataContext* a, const DataContext* b) { return a->m_sequence > b->m_sequence; });
}

IDataSource* DataContext::GetOrCreateDataSource(const QvoString& registeredName) {
    if (IDataSource* existing = FindDataSource(registeredName)) return existing;
    IDataSourceRegistrar& registrar = IDataSourceRegistrar::GetInstance();
    IDataSourceFactory* factory = registrar.FindFactory(registeredName);
    if (!factory) return nullptr;
    for (DataContext* context = this; context; context = context->m_parent)
        if (context->Accepts(factory->GetContextName())) return context->CreateDataSource(registeredName);
    return nullptr;
}

IDataContext* DataContext::CreateChildDataContext(const QvoString& name, const QvoString& categories) {
    m_children.push_back(std::make_unique<DataContext>(name, categories, this));
    return m_children.back().get();
}

bool DataContext::DestroyChildDataContext(IDataContext* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::unique_ptr<DataContext>& c) { return c.get() == child; });
    if (it == m_children.end()) return false;
    m_children.erase(it);
    return true;
}

bool DataContext::AddDataSource(IDataSource* source) {
    if (!source || std::find(m_sources.begin(), m_sources.end(), source) != m_sources.end()) return false;
    m_sources.push_back(source);
    return true;
}

void DataContext::OnPropertiesChanged(IDataSource& source, const QvoString& names) {
    // Bounded: a headless run has no controls that would consume these.
    if (m_changes.size() >= 1000) m_changes.erase(m_changes.begin(), m_changes.begin() + 500);
    m_changes.push_back({source.GetDataSourceName(), names});
}

}  // namespace Framework
