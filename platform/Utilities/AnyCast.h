// The checked cast of a type-erased value: the held value's address, or
// std::bad_cast when it holds another type or nothing.
#pragma once

#include <typeinfo>

#include "Utilities/Any.h"

namespace QvoUtils {

template <typename T>
const T* AnyCast(const Any& value) {
    const T* held = std::any_cast<T>(&value);
    if (!held) throw std::bad_cast();
    return held;
}

template <typename T>
T* AnyCast(Any& value) {
    T* held = std::any_cast<T>(&value);
    if (!held) throw std::bad_cast();
    return held;
}

}  // namespace QvoUtils
