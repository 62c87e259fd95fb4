// The product variant this process runs as. The technical-illustration
// variant offers some pages and tools the standard one does not, and lacks
// others. It is chosen by QZCORE_VARIANT=technical in the environment.
#pragma once

namespace QvoUtils::ProductVariant {

bool IsTechnicalIllustration();
// Overrides the environment for the rest of the process (tests).
void SetTechnicalIllustration(bool on);

}  // namespace QvoUtils::ProductVariant
