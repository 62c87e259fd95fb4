// The classic descriptor records: the parameters a filter run carries and the
// read and write callbacks a plug-in uses to keep its settings.
#pragma once

#include <cstdint>

#include "FilterPluginApi/HostRecords.h"
#include "FilterPluginApi/PluginTypes.h"

namespace FilterPluginApi {

using DescriptorKeyID = uint32_t;
using DescriptorTypeID = uint32_t;
using DescriptorUnitID = uint32_t;
using DescriptorEnumTypeID = uint32_t;
using DescriptorEnumID = uint32_t;
// A descriptor handed to a plug-in for reading or writing.
using PIDescriptorToken = intptr_t;
using PIBoolean = uint8_t;

// A call table whose field order is the binary interface: plug-ins reach a function by its offset,
// so entries must not be moved or inserted. The function pointers have no defaults, so a plain
// local variable holds garbage in them until each is filled; initialising with {} makes them null.
struct WriteDescriptorProcs {
    int16_t writeDescriptorProcsVersion = 0;
    // Must equal the number of function pointers below, which the size check after the struct also
    // counts.
    int16_t numWriteDescriptorProcs = 16;
    // Opening yields the token that the put calls take; closing ends it and hands the finished
    // descriptor back through a handle.
    PIDescriptorToken (*openWriteDescriptorProc)();
    OSErr (*closeWriteDescriptorProc)(PIDescriptorToken token, Handle* descriptor);
    OSErr (*putIntegerProc)(PIDescriptorToken token, DescriptorKeyID key, int32_t value);
    // Floating-point values travel by pointer here and in the other float calls, while integers
    // and booleans go by value.
    OSErr (*putFloatProc)(PIDescriptorToken token, DescriptorKeyID key, const double* value);
    OSErr (*putUnitFloatProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorUnitID unit, const double* value);
    OSErr (*putBooleanProc)(PIDescriptorToken token, DescriptorKeyID key, PIBoolean value);
    OSErr (*putTextProc)(PIDescriptorToken token, DescriptorKeyID key, Handle text);
    OSErr (*putAliasProc)(PIDescriptorToken token, DescriptorKeyID key, Handle alias);
    OSErr (*putEnumeratedProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorEnumTypeID type,
                               DescriptorEnumID value);
    OSErr (*putClassProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorTypeID type);
    OSErr (*putSimpleReferenceProc)(PIDescriptorToken token, DescriptorKeyID key, const void* reference);
    OSErr (*putObjectProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorTypeID type, void* descriptor);
    OSErr (*putCountProc)(PIDescriptorToken token, DescriptorKeyID key, uint32_t count);
    OSErr (*putStringProc)(PIDescriptorToken token, DescriptorKeyID key, const unsigned char* text);
    OSErr (*putScopedClassProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorTypeID type);
    OSErr (*putScopedObjectProc)(PIDescriptorToken token, DescriptorKeyID key, DescriptorTypeID type, void* descriptor);
};
// Two 16-bit numbers and 4 bytes of padding make 8, then 16 pointers of 8 bytes: 136 in all.
// Four-byte packing would drop the padding and shift every function.
static_assert(sizeof(WriteDescriptorProcs) == 8 + 16 * sizeof(void*));

// The reading side, with the same layout rules and the same lack of pointer defaults as the
// writing table.
struct ReadDescriptorProcs {
    int16_t readDescriptorProcsVersion = 0;
    int16_t numReadDescriptorProcs = 18;
    PIDescriptorToken (*openReadDescriptorProc)(Handle descriptor, DescriptorKeyID* keyArray);
    OSErr (*closeReadDescriptorProc)(PIDescriptorToken token);
    // Yields a key with its type and flags. The value getters take no key, so the caller picks the
    // getter by this type and calls it before asking for the next key.
    PIBoolean (*getKeyProc)(PIDescriptorToken token, DescriptorKeyID* key, DescriptorTypeID* type, int32_t* flags);
    OSErr (*getIntegerProc)(PIDescriptorToken token, int32_t* value);
    OSErr (*getFloatProc)(PIDescriptorToken token, double* value);
    OSErr (*getUnitFloatProc)(PIDescriptorToken token, DescriptorUnitID* unit, double* value);
    OSErr (*getBooleanProc)(PIDescriptorToken token, PIBoolean* value);
    OSErr (*getTextProc)(PIDescriptorToken token, Handle* text);
    OSErr (*getAliasProc)(PIDescriptorToken token, Handle* alias);
    OSErr (*getEnumeratedProc)(PIDescriptorToken token, DescriptorEnumID* value);
    OSErr (*getClassProc)(PIDescriptorToken token, DescriptorTypeID* type);
    OSErr (*getSimpleReferenceProc)(PIDescriptorToken token, void* reference);
    OSErr (*getObjectProc)(PIDescriptorToken token, DescriptorTypeID* type, void** descriptor);
    OSErr (*getCountProc)(PIDescriptorToken token, uint32_t* count);
    OSErr (*getStringProc)(PIDescriptorToken token, unsigned char* buffer);
    // The pinned getters take the allowed range along with the place for the value.
    OSErr (*getPinnedIntegerProc)(PIDescriptorToken token, int32_t min, int32_t max, int32_t* value);
    OSErr (*getPinnedFloatProc)(PIDescriptorToken token, const double* min, const double* max, double* value);
    OSErr (*getPinnedUnitFloatProc)(PIDescriptorToken token, const double* min, const double* max,
                                    DescriptorUnitID* unit, double* value);
};
// 8 bytes of header and padding plus 18 pointers of 8 bytes make 152.
static_assert(sizeof(ReadDescriptorProcs) == 8 + 18 * sizeof(void*));

// Ties a descriptor to the two tables that write and read it. It holds plain pointers and frees
// nothing, so what they point to must outlive its use.
struct PIDescriptorParameters {
    int16_t descriptorParametersVersion = 0;
    int16_t playInfo = 1;
    int16_t recordInfo = 1;
    Handle descriptor = nullptr;
    WriteDescriptorProcs* writeDescriptorProcs = nullptr;
    ReadDescriptorProcs* readDescriptorProcs = nullptr;
};
// Three 16-bit numbers take 6 bytes and padding fills them to 8; three pointers bring the record
// to 32.
static_assert(sizeof(PIDescriptorParameters) == 8 + 3 * sizeof(void*));

}  // namespace FilterPluginApi
