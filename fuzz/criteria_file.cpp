// Criteria files (".fin"), every version: a file is either read whole or
// refused with a reason and a fresh record; a record read writes a file that
// reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "find/Criteria/FindInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CFindInfo record(0, size % 2, nullptr);
    record.Reset(true);
    std::string error;
    if (!record.FromBytes(bytes, &error)) {
        FuzzSupport::Require(!error.empty(), "a refused file has a reason");
        return 0;
    }
    for (std::uint32_t value : record.kindValues) FuzzSupport::Require(value <= 2, "kind values 0, 1 or 2");
    FuzzSupport::Require(record.namesAndStyles.objectName[FindCriteria::kTextUnits - 1] == 0, "texts end in their field");
    const std::string written = record.ToBytes();
    CFindInfo again(0, 0, nullptr);
    FuzzSupport::Require(again.FromBytes(written, &error), "a written file reads back");
    FuzzSupport::Require(again.ToBytes() == written, "and writes the same bytes");
    return 0;
}
