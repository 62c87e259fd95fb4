// The files a drawing's objects link to: an externally linked bitmap's image
// file and a linked OLE object's source. The links list shows them; the
// docker re-reads a changed image and breaks a bitmap's link.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

struct NodeData;

// The image file a bitmap links to; empty for an embedded bitmap or another object.
QvoString GetBitmapLinkedFile(const NodeData& data);
// The source an OLE object links to; empty for an embedded one or another object.
QvoString GetOleLinkPath(const NodeData& data);
// Whether a regular file lies at the path.
bool LinkedFileExists(const QvoString& path);

// What the links commands know of an entry's object (all false without one):
// a linked bitmap is a file entry (of link kind 1); a linked file is missing.
struct FileEntryClass {
    bool isFile = false;
    bool missing = false;
    int linkKind = 0;
};
FileEntryClass ClassifyLinkedObject(const NodeData* data, bool oleEntry);
