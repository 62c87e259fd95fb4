// Colours (model, components, name) as attribute text.
#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeWords.h"

namespace NativeValues {

namespace {

// Null for a model the table does not hold; Color then falls back on the CLR_MODEL_NONE entry, so
// the table must keep one.
const NativeWords::ColorModel* ModelOf(CLR_MODEL model) {
    for (const NativeWords::ColorModel& known : NativeWords::kColorModels)
        if (known.model == model) return &known;
    return nullptr;
}

}  // namespace

// Writes the model's word, then each component after one space, and the name last, because the
// name may itself hold spaces. A three-component colour named "Deep red" ends as " 0 128 255 Deep
// red" after its word.
std::string Color(const CLR_COLORSPEC& color) {
    const NativeWords::ColorModel* model = ModelOf(color.model);
    if (!model) model = ModelOf(CLR_MODEL_NONE);
    std::string text = model->text;
    for (int i = 0; i < model->count; ++i) {
        text += ' ';
        text += std::to_string(color.components[i]);
    }
    if (!color.name.IsEmpty()) {
        text += ' ';
        text += color.name.ToUtf8();
    }
    return text;
}

// Returns null on success, otherwise the reason as a string literal. The colour is reset first and
// filled as the text is read, so after a failure it may hold a model and some components.
const char* ParseColor(std::string_view text, CLR_COLORSPEC& color) {
    color = CLR_COLORSPEC();
    size_t end = text.find(' ');
    std::string_view word = text.substr(0, end);
    const NativeWords::ColorModel* model = nullptr;
    for (const NativeWords::ColorModel& known : NativeWords::kColorModels)
        if (word == known.text) model = &known;
    if (!model) return "an unknown colour model";
    color.model = model->model;
    std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    bool more = end != std::string_view::npos;
    for (int i = 0; i < model->count; ++i) {
        if (!more) return "too few colour components";
        end = rest.find(' ');
        long long value = 0;
        if (!ParseInteger(rest.substr(0, end), -1000000, 1000000, value))
            return "a colour component that is not a whole number";
        if (value < model->low[i] || value > model->high[i]) return "a colour component out of its model's range";
        color.components[i] = static_cast<int32_t>(value);
        // `more` records that a space followed this component, which tells text that ended here
        // from a trailing space with nothing after it.
        more = end != std::string_view::npos;
        rest = more ? rest.substr(end + 1) : std::string_view();
    }
    // What follows the components, after one space, is the colour's name.
    if (more) {
        if (rest.empty()) return "an empty colour name";
        color.name = QvoString::FromUtf8(rest);
    }
    return nullptr;
}

}  // namespace NativeValues
