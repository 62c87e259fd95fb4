// The internet property bar's items applied to the selection: its link,
// the frame the link opens in and its bookmark, each one undo step.
// Non-empty links and frames go to the front of their recent lists.
#pragma once

#include "AppFunctionalCore/SelectionInfo/SelectionProperties.h"

class CDrawlibDoc;

// The selection can carry a link.
bool SelectionAcceptsInternetProperties(CDrawlibDoc* document);
// The boundary changes too when the record's bit 0x1 is set.
bool ApplyURLInfo(CDrawlibDoc* document, const WPropURLInfo& url);
// The alternative text, when the record's bit 0x1 is set.
bool ApplyURLAltName(CDrawlibDoc* document, const WPropURLAltName& altName);
bool ApplyTargetFrameInfo(CDrawlibDoc* document, const WPropTargetFrameInfo& frame);
// False, logging nothing, when the selection cannot carry a link; the name
// is applied when its first change bit is set.
bool ApplyAnchorName(CDrawlibDoc* document, const WPropAnchorName& anchor);
