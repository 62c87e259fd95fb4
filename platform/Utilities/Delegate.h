// A target object bound to one of its member functions.
//
// Two delegates are equal when target and handler are equal; they are ordered
// by the target's address (unsigned), then by the handler's bytes in memory
// order, so listener sets keep a stable, documented order.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>

namespace QvoUtils {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    // Binds target and member function; M is any member-function pointer of T
    // callable with Args.
    template <typename T, typename M>
    static Delegate FromMember(T* target, M method) {
        Delegate d;
        d.m_target = target;
        d.SetHandlerKey(method);
        d.m_invoke = [](const Delegate& self, Args... a) -> R {
            M m;
            std::memcpy(&m, self.m_handler, sizeof(M));
            return (static_cast<T*>(self.m_target)->*m)(std::forward<Args>(a)...);
        };
        return d;
    }

    R operator()(Args... args) const { return m_invoke(*this, std::forward<Args>(args)...); }

    explicit operator bool() const noexcept { return m_target != nullptr && m_invoke != nullptr; }
    void* Target() const noexcept { return m_target; }
    // The handler field as the order sees it, for keys that erase the signature.
    static constexpr size_t kHandlerSize = 16;
    const unsigned char* HandlerBytes() const noexcept { return m_handler; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.m_target == b.m_target && std::memcmp(a.m_handler, b.m_handler, sizeof a.m_handler) == 0;
    }
    friend bool operator<(const Delegate& a, const Delegate& b) noexcept {
        auto ta = reinterpret_cast<std::uintptr_t>(a.m_target), tb = reinterpret_cast<std::uintptr_t>(b.m_target);
        if (ta != tb) return ta < tb;
        return std::memcmp(a.m_handler, b.m_handler, sizeof a.m_handler) < 0;
    }

private:
    template <typename M>
    void SetHandlerKey(M method) {
        static_assert(sizeof(M) <= sizeof(m_handler), "member pointer too large");
        std::memset(m_handler, 0, sizeof m_handler);
        std::memcpy(m_handler, &method, sizeof(M));
    }

    void* m_target = nullptr;
    unsigned char m_handler[16] = {};
    R (*m_invoke)(const Delegate&, Args...) = nullptr;
};

}  // namespace QvoUtils
