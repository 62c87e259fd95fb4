/*
 * Answers whether a document can be exported and forwards saving and state queries to it. The
 * adapters keep a plain pointer and never delete it; without a document the checks and the save
 * answer false, and the path is empty.
 */
#include "AppFunctionalCore/DocAdapters/DocumentAdapters.h"

#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/DrawModel.h"
#include "Filter/FilterExport.h"
#include "Utilities/Path.h"

namespace {

// The task-progress kinds of an export and of a save.
constexpr int kExportTaskKind = 4;
constexpr int kSaveTaskKind = 3;

// Stops at the first node below the root whose data has a non-structural type. Nodes without data
// are skipped, so a tree of structural nodes alone counts as empty.
bool HasAnyObjects(const CDrawModel& model) {
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root))
        if (const NodeData* data = model.GetData(node); data && !IsStructuralTreeType(data->treeType)) return true;
    return false;
}

}  // namespace

bool QZExportSource::CanExport() {
    if (!m_document || !m_document->GetSelectionInfo()) return false;
    const CDrawModel* model = m_document->GetDrawModel();
    // The null test comes first because HasAnyObjects takes a reference.
    if (!model || !HasAnyObjects(*model) || !FLTAnythingToExport(m_document, false)) return false;
    return !DocumentTaskProgress::IsAnyTaskRunning({kExportTaskKind, kSaveTaskKind}, 3);
}

bool QZDocManagement::SaveToPath(const QvoString& path, const QvoString& fileName) {
    if (!m_document) return false;
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // Read before the switch-off, so that the earlier setting returns whether the save succeeds or
    // fails.
    const bool multiTasking = app && app->GetAppPrefs().GetMultiTasking();
    if (app) app->GetAppPrefs().SetMultiTasking(false);
    const bool saved = m_document->SaveToPath(SystemIO::Path::Combine(path, fileName));
    if (app) app->GetAppPrefs().SetMultiTasking(multiTasking);
    return saved;
}

void QZDocManagement::GetDefaultExtension(QvoString& extension) {
    extension = GetKindExtension(GetDefaultDocumentKind());
}

bool QZDocManagement::IsModified() { return m_document && m_document->IsModified(); }

QvoString QZDocManagement::GetPathName() { return m_document ? m_document->GetPathName() : QvoString(); }
