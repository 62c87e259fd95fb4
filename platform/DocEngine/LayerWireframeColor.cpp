/*
 * Translates between a colour record and the comma-separated text in a layer's property store: the
 * setter writes the model number and the components in order, the getter accepts just six whole
 * numbers and otherwise reports no colour.
 */
#include "DocEngine/LayerWireframeColor.h"

#include <cwchar>
#include <string>

#include "DocEngine/DrawModel.h"

std::optional<CLR_COLORSPEC> GetWireframeColor(const CDrawModel& model, const WNodeHandle& layer) {
    const NodeData* data = model.GetData(layer);
    if (!data) return std::nullopt;
    auto it = data->properties->find(kWireframeColorProperty);
    if (it == data->properties->end()) return std::nullopt;
    // Tokenize skips empty parts: a missing component must not shift the rest.
    if (it->second.Find(L",,") != QvoString::npos) return std::nullopt;
    const std::vector<QvoString> parts = it->second.Tokenize(L",");
    if (parts.size() != 6) return std::nullopt;
    int values[6];
    for (size_t i = 0; i < 6; ++i) {
        const wchar_t* text = parts[i].c_str();
        wchar_t* end = nullptr;
        const long value = std::wcstol(text, &end, 10);
        // wcstol stops at the first character it cannot use, so an empty match or leftover text
        // such as "12x" refuses the whole colour.
        if (end == text || *end != L'\0') return std::nullopt;
        values[i] = int(value);
    }
    CLR_COLORSPEC clr;
    clr.model = static_cast<CLR_MODEL>(values[0]);
    // values[0] was the model, so component i sits at i + 1.
    for (size_t i = 0; i < 5; ++i) clr.components[i] = values[i + 1];
    return clr;
}

bool SetWireframeColor(CDrawModel& model, const WNodeHandle& layer, const CLR_COLORSPEC& colour) {
    std::wstring text = std::to_wstring(int(colour.model));
    for (int32_t component : colour.components) text += L"," + std::to_wstring(component);
    return model.SetProperty(layer, kWireframeColorProperty, QvoString(text.c_str()));
}
