// The performed object-data kinds: fields added to or cleared from the
// selected objects, a field's definition replaced, every value of the
// selected objects cleared. Their loggers are in ObjectDataLoggers.h.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/UserData.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"

namespace TransactionIid {
inline constexpr GUID kObjectDataFieldAdd{0x6B0E2A41, 0x5C3D, 0x4F18, {0x9E, 0x27, 0x81, 0x4A, 0x0C, 0x6D, 0x52, 0x11}};
inline constexpr GUID kObjectDataClearData{0x6B0E2A42, 0x5C3D, 0x4F18, {0x9E, 0x27, 0x81, 0x4A, 0x0C, 0x6D, 0x52, 0x11}};
inline constexpr GUID kObjectDataFieldDef{0x6B0E2A43, 0x5C3D, 0x4F18, {0x9E, 0x27, 0x81, 0x4A, 0x0C, 0x6D, 0x52, 0x11}};
}  // namespace TransactionIid

// The fields added to (with their default values) or cleared from the selection.
struct ObjectDataKeysValues {
    std::vector<std::uint16_t> keys;
};

// The field of `key` takes `definition` (named by `newKey`).
struct ObjectDataDefinitionValues {
    std::uint16_t key = 0, newKey = 0;
    USERDATA definition;
};

bool PerformObjectDataFieldAdd(TRANSACTION& transaction, QvoUtils::Any&& data);
bool PerformObjectDataClearData(TRANSACTION& transaction, QvoUtils::Any&& data);
bool PerformObjectDataFieldDef(TRANSACTION& transaction, QvoUtils::Any&& data);
bool PerformObjectDataClearAll(TRANSACTION& transaction, QvoUtils::Any&& data);
