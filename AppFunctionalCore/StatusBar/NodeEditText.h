// The node editor's texts: what kind of segment and node one selected node
// is, and how many nodes on how many subpaths are selected.
#pragma once

#include "Strings/QvoString.h"
#include "ToolBase/StatusRecords.h"

class WQZDoc;

// The text of a node type byte (segment kind with its node kind); a byte
// whose segment bits are both set has no text.
QvoString FormatNodeTypeText(int nodeType);
// The text of the selected nodes: empty for none; one node's kind followed
// by its place (the tool's second point, set to it); else the counts.
QvoString FormatNodeEditText(const WQZDoc& document, const WDSMBaseCurveNodeEdit& edit);
