// The document's object-data fields looked up by name key. A name key is a
// process-wide 16-bit number for a field name (the same name gives the same
// key in every document), so callers can keep keys instead of names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "DocEngine/DrawTypes.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;

// The bits of ObjectDataField::flags.
namespace ObjectDataFieldFlags {
inline constexpr std::uint32_t kFirstOption = 1;
inline constexpr std::uint32_t kSecondOption = 2;
inline constexpr std::uint32_t kThirdOption = 4;
inline constexpr std::uint32_t kFormatNotGeneral = 8;  // its format shows more than the typed text
inline constexpr std::uint32_t kReservedName = 32;     // a name the program itself gives meaning to
}  // namespace ObjectDataFieldFlags

// The key of a field name; 0 for an empty name or when every key is taken.
std::uint16_t USDGetFieldNameKey(const QvoString& name);
// The key of the document's field of that name; 0 when it has none.
std::uint16_t USDFindFieldNameKey(CDrawlibDoc* document, const QvoString& name);
// Visits the document's fields in order until the visitor answers false.
void USDEnumUserDataFields(CDrawlibDoc* document,
                           const std::function<bool(const ObjectDataField& field, std::size_t index)>& visitor);
// The name of the field at `index`, cut to `longest` characters; empty when
// there is no such field.
QvoString USDGetFieldName(CDrawlibDoc* document, std::size_t index, std::size_t longest = 4096);
// Names the program keeps for itself: 1 for "PXAStaticID", 2 for "Name", else 0.
int USDGetReservedFieldNameID(CDrawlibDoc* document, const QvoString& name);
