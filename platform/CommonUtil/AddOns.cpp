/*
 * Judges an add-on by its folder's presence alone, ignoring the second argument.
 */
#include "CommonUtil/AddOns.h"

#include "Utilities/File.h"

namespace AddOns {
bool ShouldLoadAddOn(const QvoString& folder, const void*) { return SystemIO::Folder::Exists(folder); }
}  // namespace AddOns
