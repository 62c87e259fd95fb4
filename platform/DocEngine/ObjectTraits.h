// Traits an object may carry that other parts of the program give meaning
// to: a lens over what lies below, symmetry, a thick-thin outline and the
// format of metadata an import filter kept. They are named values of the
// node's properties, so transactions undo them exactly and the native file
// keeps them; an absent or empty value means the object lacks the trait.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

namespace ObjectTraits {

inline constexpr const wchar_t* kLens = L"lens";                      // the lens kind
inline constexpr const wchar_t* kSymmetry = L"symmetry";              // the symmetry's kind
inline constexpr const wchar_t* kThickThin = L"thickThin";            // the outline's profile
inline constexpr const wchar_t* kMetadataFormat = L"metadataFormat";  // "svg", ...

}  // namespace ObjectTraits

// Whether the node's content has the trait (a non-empty value).
bool HasObjectTrait(const NodeData& data, const wchar_t* name);

bool GetLensFlag(const WNodeHandle& node);
bool GetIsSymmetry(const WNodeHandle& node);
bool IsThickThinApplied(const WNodeHandle& node);
// Metadata kept from a scalable-vector-graphics file.
bool HasVectorMetadata(const WNodeHandle& node);
bool HasVectorMetadata(const NodeData& data);
