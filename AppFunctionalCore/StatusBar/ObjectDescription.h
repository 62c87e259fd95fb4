// What the status bar calls one object: its name or kind (with the part it
// plays in links), the layer it lies on and, for some kinds, particulars:
// a text's face and style, a polygon's points, a bitmap's colour mode and
// resolution. The long form carries the layer and the particulars; the short
// form is the name or kind alone.
#pragma once

#include "Strings/QvoString.h"
#include "ToolBase/StatusRecords.h"

class WQZDoc;

// Legacy formats of an object text with its layer and mode text ("%s on %s%s").
inline constexpr int kObjectOnLayerFormat = 28895;
inline constexpr int kChildOnLayerFormat = 29029;  // the object lies inside a group

// The object text with its layer: the object text alone without a layer.
// A watermark is marked after the object text and at the end.
QvoString ComposeObjectLayerText(int formatId, const QvoString& objectText, const QvoString& layerText,
                                 int modeId = 0, bool watermark = false);

// The description of the record's first object. `withControlPrefix` puts
// the link part ("Clone ") before a name. Types without a description give
// an empty text.
QvoString BuildObjectDescriptionText(const WQZDoc& document, const WDSMDrawObjectInfo& objects, int formatId,
                                     bool withControlPrefix, bool longForm);

// What goes before a name for the part it plays in links ("Clone "); empty for none.
QvoString LinkPartPrefix(unsigned controlType);
// The legacy string that names a font style.
QvoString FontStyleText(int fontStyle);
