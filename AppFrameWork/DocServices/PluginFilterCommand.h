// The effects command that runs a filter plug-in on the selected bitmap.
#pragma once

class CDrawlibDoc;

// Filter commands are numbered from this one, one per filter of the host's list.
inline constexpr int kFirstFilterCommand = 34050;

// Runs the filter with index command − kFirstFilterCommand on the first
// selected object of the document, as one undoable change when the run
// succeeds; any failure leaves the document unchanged and is recorded as the
// host's last error. Always 1.
int ApplyPluginFilterToBitmap(CDrawlibDoc* document, int command);
