// Pasting clipboard or dropped data into a document: this program's own
// drawing data first, then the best clipboard format the document
// understands, placed at a point (the drop point, the centre of the view or
// the document origin). Every paste is one undoable step.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "DocEngine/WNodeHandle.h"
#include "ToolBase/IDrawViewComponent.h"

class CDrawlibDoc;
class WQZView;

// What a paste function is called with: the target, the point (document
// units), whether to move the pasted objects to the point, and whether the
// data came from a drop.
using PasteFunction = std::function<bool(CDrawlibDoc* target, long x, long y, int moveToPoint, int isDrop)>;
// Reads native objects into `made` under `parent`; the objects stay only
// when it answers 2.
using ObjectReader = std::function<int(CDrawlibDoc* target, const WNodeHandle& parent, std::vector<WNodeHandle>& made)>;

// The paste command. With a centre (the active view's visible area) the
// paste is a paste-in-view; without, the objects go to the origin.
bool PasteClipboardIntoDocument(CDrawlibDoc* document, const DocumentPoint* viewCentre = nullptr);
// The native paste; true when something was pasted.
bool PasteClipboardFormat(CDrawlibDoc* document, const QvoClip::DataPtr& holder, long x, long y);
// Runs a paste function with the application's events disabled and its deep
// freeze on; both are undone on every way out.
bool RunPasteFunction(CDrawlibDoc* document, const PasteFunction& paste, long x, long y, int moveToPoint, int isDrop);
// The reader of the native objects in the data; empty when it has none or
// the engine's reader refuses them.
ObjectReader GetClipboardStorageReader(const QvoClip::DataPtr& holder);
// Pastes what the reader reads. An empty reader, a reader that fails or
// throws, or one that does not answer 2 pastes nothing; the document's state
// is given back on every way out.
bool PasteWithObjectReader(CDrawlibDoc* document, const ObjectReader& reader, long x, long y, int moveToPoint);
// Pastes the data of one format, centred on the point when given.
bool PasteClipboardDataByFormat(CDrawlibDoc* document, UINT format, const QvoClip::DataPtr& holder,
                                const std::optional<DocumentPoint>& point);
// Text formats (Text, UnicodeText, RTF) become one text object centred on
// the target point.
bool PasteTextFormat(CDrawlibDoc* document, const QvoClip::Bytes& block, UINT format, DocumentPoint target);

// A file this process wrote for the clipboard's web data; only such files
// are deleted once their paste is done.
void RegisterOwnedPasteFile(const QvoString& path);
bool IsOwnedPasteFile(const QvoString& path);

// Sets the paste-in-view flag for the life of the scope.
class PasteInViewScope {
public:
    PasteInViewScope();
    ~PasteInViewScope();
    PasteInViewScope(const PasteInViewScope&) = delete;
    PasteInViewScope& operator=(const PasteInViewScope&) = delete;
};
bool IsPasteInView();
