// The criteria block of a parametric shape kind, as a criteria file brings
// it: taken whole or not at all, and a block taken writes back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "find/Wizard/Pages/ParametricShapeCriteria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string block(reinterpret_cast<const char*>(data), size);
    const auto criteria = ParametricShapeCriteria::FromBlock(block);
    if (!criteria) {
        FuzzSupport::Require(size != ParametricShapeCriteria::kBlockSize || data[0] != 2 || data[1] || data[2] || data[3],
                             "a block of the right size and version is taken");
        return 0;
    }
    const std::string written = criteria->ToBlock();
    FuzzSupport::Require(written.size() == ParametricShapeCriteria::kBlockSize, "written whole");
    const auto again = ParametricShapeCriteria::FromBlock(written);
    FuzzSupport::Require(again && again->ToBlock() == written, "a written block reads back the same");
    return 0;
}
