// One run-time descriptor per type: equal types share the same descriptor.
#pragma once

#include <typeinfo>

// Compares types at run time through a virtual call: IsSameType() asks both objects for Info() and
// compares the type_info values, not addresses, so two separate objects for one T are equal too.
struct runtime_type_base {
    virtual ~runtime_type_base() = default;
    virtual const std::type_info& Info() const noexcept = 0;
    bool IsSameType(const runtime_type_base& other) const noexcept { return Info() == other.Info(); }
};

template <typename T>
struct runtime_type final : runtime_type_base {
    static const runtime_type& Instance() noexcept {
        static const runtime_type instance;
        return instance;
    }
    const std::type_info& Info() const noexcept override { return typeid(T); }
};
