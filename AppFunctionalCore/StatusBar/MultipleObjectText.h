// What the status bar says of several objects, or of one link group: the
// kind of effect group ("Blend Group", "Clone Contour Group") or the count
// of objects, with their layer.
#pragma once

#include "Strings/QvoString.h"
#include "ToolBase/StatusRecords.h"

class WQZDoc;

// The link type the texts tell apart for an engine link kind
// (LinkRecord::Kind); 0 for none.
unsigned StatusLinkType(unsigned linkKind);

// The text of the record's objects; empty without a first node. The long
// form puts the layer after the kind or count (`formatId` as for a single
// object); without a layer the text is the kind or count alone.
QvoString BuildMultipleObjectText(WQZDoc& document, const WDSMDrawObjectInfo& objects, int formatId,
                                  bool longForm);
