#include "AppFrameWork/Commands/DockerCommands.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <initializer_list>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

// Among the selection, the control of an effect group of one of `kinds`
// that is selected with it.
WNodeHandle ControlOfSelectedEffect(const CDrawModel& model, const std::vector<WNodeHandle>& selection,
                                    std::initializer_list<LinkRecord::Kind> kinds) {
    for (const WNodeHandle& group : selection) {
        const NodeData* data = model.GetData(group);
        if (!data || data->treeType != TREE_LINK_GROUP || !data->geometry.link.IsSet()) continue;
        const LinkRecord& link = data->geometry.link.get();
        if (std::find(kinds.begin(), kinds.end(), link.kind) == kinds.end()) continue;
        for (const WNodeHandle& other : selection) {
            const NodeData* control = model.GetData(other);
            if (other == group || !control || !control->objectId) continue;
            if (std::find(link.controls.begin(), link.controls.end(), control->objectId) != link.controls.end())
                return other;
        }
    }
    return {};
}

}  // namespace

WNodeHandle CDrawDockerCommands::GetEffectControlObject(CDrawlibDoc* document) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return {};
    const std::vector<WNodeHandle> selection = model->GetSelection();
    switch (selection.size()) {
        case 1: {
            const NodeData* parent = model->GetData(model->GetParent(selection.front()));
            return parent && parent->treeType == TREE_LINK_GROUP ? WNodeHandle() : selection.front();
        }
        case 2:
            return ControlOfSelectedEffect(*model, selection,
                                           {LinkRecord::Extrude, LinkRecord::Contour, LinkRecord::DropShadow,
                                            LinkRecord::Bevel, LinkRecord::PluginEffect});
        case 3: return ControlOfSelectedEffect(*model, selection, {LinkRecord::Extrude});
        default: return {};
    }
}

int FormatToBuffer4096(wchar_t (&buffer)[kFormatBufferSize], const wchar_t* format, ...) {
    buffer[0] = L'\0';
    if (!format) return -1;
    // A text longer than the buffer is formatted whole elsewhere and cut:
    // the wide formatter answers only "too long" and leaves the buffer unknown.
    constexpr size_t kLargest = size_t(1) << 20;
    std::vector<wchar_t> whole(kFormatBufferSize);
    va_list arguments;
    va_start(arguments, format);
    int written = -1;
    while (true) {
        va_list attempt;
        va_copy(attempt, arguments);
        written = std::vswprintf(whole.data(), whole.size(), format, attempt);
        va_end(attempt);
        if (written >= 0 || whole.size() >= kLargest) break;
        whole.resize(whole.size() * 4);
    }
    va_end(arguments);
    if (written < 0) return -1;
    const size_t kept = std::min(size_t(written), kFormatBufferSize - 1);
    std::copy_n(whole.data(), kept, buffer);
    buffer[kept] = L'\0';
    return int(kept);
}
