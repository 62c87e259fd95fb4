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

// Accepts every value.
template <typename T>
class NullValidator final : public Validator {
public:
    bool Validate(QvoUtils::Any&, const QvoUtils::Any&) const override { return true; }
    std::shared_ptr<Validator> Clone() const override { return std::make_shared<NullValidator>(); }
    bool ValidateTyped(T&, const T&) const { return true; }
};

}  // namespace QvoPref
