/*
 * Reads and writes the formatter number kept as a text property on the model's root, falling back
 * to the current formatter when it is absent or malformed.
 */
#include "DocEngine/TextFormatterId.h"

#include <cwchar>

int GetDocumentFormatterId(const CDrawModel& model) {
    const NodeData* root = model.GetData(model.GetRoot());
    if (!root) return kCurrentTextFormatterId;
    const auto& properties = root->properties.get();
    const auto found = properties.find(kTextFormatterProperty);
    if (found == properties.end()) return kCurrentTextFormatterId;
    // A number from a file: anything but plain digits of a sane size is the current formatter.
    const std::wstring_view text = found->second.view();
    // Six digits reach at most 999999, so the sum below cannot overflow an int.
    if (text.empty() || text.size() > 6) return kCurrentTextFormatterId;
    int id = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return kCurrentTextFormatterId;
        id = id * 10 + (c - L'0');
    }
    return id;
}

bool SetDocumentFormatterId(CDrawModel& model, int id) {
    // A missing property equals the current number, so setting that number writes nothing.
    if (GetDocumentFormatterId(model) == id) return false;
    return model.SetProperty(model.GetRoot(), kTextFormatterProperty, QvoString::Format(L"%d", id));
}
