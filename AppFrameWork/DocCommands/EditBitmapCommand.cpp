#include "AppFrameWork/BitmapEdit/ExternalBitmapEditor.h"
#include "AppFrameWork/DocCommands/DocCommandSources.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Component/MessageMgr.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/FeatureUse.h"
#include "ResourceLib/Resources.h"

namespace {
// "The bitmap could not be handed to the bitmap editor."
constexpr const wchar_t* kCannotEditBitmap = L"cbb9a848-298d-4904-bae3-8ef95076ed37";
}  // namespace

void WDocCommandsDS::OnEditBitmap() {
    WQZDoc* document = GetDocument();
    ExternalBitmapEditor& editor = ExternalBitmapEditor::Instance();
    // Disabled: no editor, no bitmap, or one already out for editing.
    if (!document || !editor.CanEdit(document)) return;
    // Several selected objects travel as one group; its first bitmap goes.
    if (document->GetDrawModel()->GetSelection().size() >= 2 && DocumentEdits::CanGroup(*document))
        DocumentEdits::Group(*document);
    if (!editor.Start(*document)) {
        QvoComponent::MessageMgr::ShowError(Framework::Resources::GetString(kCannotEditBitmap));
        return;
    }
    TrackFeature(L"EditBitmap");
}
