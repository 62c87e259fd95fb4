// A data bind: the binding expression a control property is bound to, in
// the data context it is evaluated in.
#pragma once

#include <utility>

#include "Strings/QvoString.h"

class IDataContext;

namespace Framework {

class IDataBind {
public:
    explicit IDataBind(QvoString expression, IDataContext* context) : m_expression(std::move(expression)), m_context(context) {}
    virtual ~IDataBind() = default;
    const QvoString& GetExpression() const noexcept { return m_expression; }
    IDataContext* GetDataContext() const noexcept { return m_context; }

private:
    QvoString m_expression;
    IDataContext* m_context;
};

// A data bind for a binding expression in a data context; the caller owns it.
IDataBind* CreateDataBind(const QvoString& expression, IDataContext* context);

}  // namespace Framework
