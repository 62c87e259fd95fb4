/*
 * Builds a tree of contexts that own data sources and share them downwards. A lookup climbs from a
 * context through its parents, so the nearest source of a name wins and a child's sources stay
 * hidden from its parent. When none is found, the source is created in the nearest context whose
 * categories match the factory's. Destruction runs the other way, children before parents and
 * newest sources first.
 */
#include "AppFramework/DataContext.h"

#include <algorithm>

#include "Binding/DataSourceRegistrar.h"

namespace Framework {

DataContext::DataContext(const QvoString& name, const QvoString& categories, DataContext* parent)
    : m_name(name), m_parent(parent) {
    // The context's own name is its first category, so a factory can ask for it by name alone.
    m_categories.push_back(name);
    for (const QvoString& category : categories.Tokenize(L",")) m_categories.push_back(category.Trimmed());
}

DataContext::~DataContext() {
    while (!m_children.empty()) m_children.pop_back();
    DestroyDataSources();
}

// Destroys the sources of the whole branch but leaves the contexts standing; `keep` stays alive
// and listed where it was.
void DataContext::DestroyDataSources(IDataSource* keep) {
    for (auto& child : m_children) child->DestroyDataSources(keep);
    std::vector<IDataSource*> kept;
    while (!m_sources.empty()) {
        IDataSource* source = m_sources.back();
        // Taken off the list before it is deleted, so a lookup made from its destructor can't find
        // the half-destroyed source.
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
    // One match between the two lists is enough: a factory for "A, B" is accepted by a context
    // that has only B.
    for (const QvoString& wanted : factoryContexts.Tokenize(L","))
        for (const QvoString& category : m_categories)
            if (category == wanted.Trimmed()) return true;
    return false;
}

IDataSource* DataContext::GetOrCreateDataSource(const QvoString& registeredName) {
    if (IDataSource* existing = FindDataSource(registeredName)) return existing;
    IDataSourceRegistrar& registrar = IDataSourceRegistrar::GetInstance();
    IDataSourceFactory* factory = registrar.FindFactory(registeredName);
    if (!factory) return nullptr;
    for (DataContext* context = this; context; context = context->m_parent) {
        // If this context lacks the category but its parent has it, the source is created in the
        // parent, where this context's siblings find it too.
        if (!context->Accepts(factory->GetContextName())) continue;
        IDataSource* created = registrar.CreateDataSource(registeredName, context);
        // A failed creation ends the search; contexts further up are not tried.
        if (!created) return nullptr;
        context->m_sources.push_back(created);
        return created;
    }
    return nullptr;
}

IDataContext* DataContext::CreateChildDataContext(const QvoString& name, const QvoString& categories) {
    m_children.push_back(std::make_unique<DataContext>(name, categories, this));
    // The parent owns the child. The pointer stays valid when the vector grows, because only the
    // owning pointers move.
    return m_children.back().get();
}

bool DataContext::DestroyChildDataContext(IDataContext* child) {
    // Looks among direct children only; null or a deeper descendant gives false. Erasing the entry
    // destroys the child with its branch and their sources.
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::unique_ptr<DataContext>& c) { return c.get() == child; });
    if (it == m_children.end()) return false;
    m_children.erase(it);
    return true;
}

bool DataContext::AddDataSource(IDataSource* source) {
    // The context takes ownership, so a source listed twice would be deleted twice. Only this
    // context's list is checked, and two different sources may share a name; the one added first
    // is then found.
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
