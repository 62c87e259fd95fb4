#include "AppFrameWork/ImportPlacement/ImportPlacement.h"

#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "ToolBase/IDrawState.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateIdTable.h"
#include "Win32/Messages.h"

std::vector<wchar_t> MakeImportFileList(const std::vector<QvoString>& files) {
    std::vector<wchar_t> list;
    for (const QvoString& file : files) {
        list.insert(list.end(), file.view().begin(), file.view().end());
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    return list;
}

void ImportPlacement::OnMessage(IDrawViewComponent* view, uint32_t message, uint64_t wParam, int64_t lParam) {
    if (!view || m_placed) return;
    switch (message) {
    case WM_LBUTTONUP: {
        const DocumentPoint at = view->DeviceToDocument(GET_X_LPARAM(LPARAM(lParam)), GET_Y_LPARAM(LPARAM(lParam)));
        m_placed = true;
        if (m_view) WQZOpenImport::ImportFilesAt(m_view, m_files, long(at.x), long(at.y));
        Finish(view);
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) Finish(view);
        break;
    default: break;
    }
}

void ImportPlacement::Finish(IDrawViewComponent* view) {
    m_files.clear();
    if (IDrawStateMachine* machine = view->GetDrawStateMachine()) machine->EnterState(StateIds::kPick, 0, 0);
}
