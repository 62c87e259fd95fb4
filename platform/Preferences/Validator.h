// Validators decide whether a new value of a preference is acceptable.
#pragma once

#include <memory>

#include "Utilities/Any.h"

namespace QvoPref {

class Validator {
public:
    virtual ~Validator() = default;
    // May adjust the value; false rejects it (the entry stays unset).
    virtual bool Validate(QvoUtils::Any& value, const QvoUtils::Any& fallback) const = 0;
    virtual std::shared_ptr<Validator> Clone() const = 0;
};

// A validator of values of type T: the Any form unpacks both values and
// rejects a value of another type.
template <typename T>
class BaseValidator : public Validator {
public:
    bool Validate(QvoUtils::Any& value, const QvoUtils::Any& fallback) const override {
        T* typed = QvoUtils::any_cast<T>(&value);
        const T* typedFallback = QvoUtils::any_cast<T>(&fallback);
        if (!typed) return false;
        if (!typedFallback) {
            const T none{};
            return ValidateTyped(*typed, none);
        }
        return ValidateTyped(*typed, *typedFallback);
    }
    virtual bool ValidateTyped(T& value, const T& fallback) const = 0;
};

// Accepts every value.
template <typename T>
class NullValidator final : public BaseValidator<T> {
public:
    bool Validate(QvoUtils::Any&, const QvoUtils::Any&) const override { return true; }
    std::shared_ptr<Validator> Clone() const override { return std::make_shared<NullValidator>(); }
    bool ValidateTyped(T&, const T&) const override { return true; }
};

}  // namespace QvoPref
