// A criteria page whose user interface is served by a body data source of
// another class, made in a data context that belongs to the page alone (the
// separate context, a child of the page's own). The page's controls bind
// inside that context, where they find the body; the page forwards the
// wizard's calls to it. T names the context and binds the body:
//   static constexpr const wchar_t* kContextName;
//   QvoString ContextNames() const;   // the comma-separated name list
//   void BindBody(Body& body);
#pragma once

#include <memory>

#include "Binding/PropertyDelegates.h"
#include "Framework/DataContext.h"
#include "find/Wizard/PageHandler.h"

template <typename T, typename Body>
class ShellPageDS : public DataSource<T>, public PageHandlerImpl<T> {
public:
    // Made on first use; the same context later.
    IDataContext* GetSeparateContext() {
        if (!m_context) MakeSeparateContext();
        return m_context.get();
    }
    Body& GetBody() {
        GetSeparateContext();
        return *m_body;
    }
    // What PageHandlerImpl forwards to.
    Body& PageBody() { return GetBody(); }

protected:
    ShellPageDS() {
        this->AddPostConstructCallback([this] {
            Binding::AddProperty<IDataContext*>(this->Table(), L"SeparateContext",
                                                Binding::Getter<IDataContext*>::FromMember(this, &ShellPageDS::GetSeparateContext),
                                                {});
        });
    }

private:
    void MakeSeparateContext() {
        auto* parent = dynamic_cast<Framework::DataContext*>(this->GetDataContext());
        T& self = static_cast<T&>(*this);
        m_context = std::make_unique<Framework::DataContext>(T::kContextName, self.ContextNames(), parent);
        auto* body = new Body();
        body->SetDataSourceProvider(m_context->GetDataSourceProvider());
        body->RunPostConstruct();
        m_context->AddDataSource(static_cast<DataSourceImpl*>(body));
        IDataSource* held = m_context->FindOwnDataSource(Body::GetRegisteredName());
        m_body = held ? dynamic_cast<Body*>(held->GetDataSourceBase()) : body;
        self.BindBody(*m_body);
    }

    std::unique_ptr<Framework::DataContext> m_context;
    Body* m_body = nullptr;
};
