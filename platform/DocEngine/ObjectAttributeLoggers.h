// Undoable steps that set one attribute on every selected object: its
// link, the frame the link opens in, its bookmark, where a text on a path
// starts, and whether it is drawn aligned to device pixels. Each is one step; a step that would change nothing logs
// nothing and answers false.
#pragma once

#include "Strings/QvoString.h"

class CDrawlibDoc;

bool LogUrlUpdateTransaction(CDrawlibDoc* document, const QvoString& url);
// The link and the region it covers (0 to 2) in one step.
bool LogUrlUpdateTransaction(CDrawlibDoc* document, const QvoString& url, int boundary);
// What a page shows for the link instead of the object.
bool LogUrlAltTextUpdate(CDrawlibDoc* document, const QvoString& text);
bool LogTargetFrameUpdate(CDrawlibDoc* document, const QvoString& frame);
bool LogAnchorNameUpdate(CDrawlibDoc* document, const QvoString& name);
// The selected texts that follow a path start `offset` document units along it.
bool LogTextFitToPath(CDrawlibDoc* document, double offset);
// Texts keep their own alignment and are left alone.
bool LogSetRenderPixelAligned(CDrawlibDoc* document, bool aligned);
