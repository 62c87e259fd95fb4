/*
 * Allocates binds with nothrow new: null if the object's memory is unavailable.
 */
#include "Framework/Controls/DataBind.h"

#include <new>

namespace Framework {
IDataBind* CreateDataBind(const QvoString& expression, IDataContext* context) {
    return new (std::nothrow) IDataBind(expression, context);
}
}  // namespace Framework
