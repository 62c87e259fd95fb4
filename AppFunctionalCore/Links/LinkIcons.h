// The pictures of the links list's icons: a square badge of a colour of its
// own for each kind and status, so a broken link stands out from a sound
// one at a glance; problems carry a white cross.
#pragma once

#include <memory>

#include "DocEngine/WNodeHandle.h"
#include "Framework/ImageList.h"
#include "Strings/QvoString.h"

// The picture of an icon the entries name ("guid://..."); null for an id
// that is no icon (the kind marker, a thumbnail's entry GUID).
std::shared_ptr<Framework::IImage> MakeLinkIcon(const QvoString& id);
// A bitmap object's pixels scaled into the rectangle, read when drawn;
// nothing once the object is gone or is no bitmap.
std::shared_ptr<Framework::IImage> MakeBitmapThumbnail(const WNodeHandle& object);
