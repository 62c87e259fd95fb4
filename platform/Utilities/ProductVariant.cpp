#include "Utilities/ProductVariant.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace QvoUtils::ProductVariant {

namespace {

std::optional<bool>& Override() {
    static std::optional<bool> on;
    return on;
}

}  // namespace

bool IsTechnicalIllustration() {
    if (Override()) return *Override();
    const char* variant = std::getenv("QZCORE_VARIANT");
    return variant && std::strcmp(variant, "technical") == 0;
}

void SetTechnicalIllustration(bool on) { Override() = on; }

}  // namespace QvoUtils::ProductVariant
