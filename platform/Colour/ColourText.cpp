#include "Colour/ColourText.h"

#include <cwctype>
#include <optional>

namespace {

// A whole number of at most seven digits within [low, high].
std::optional<int32_t> Component(const QvoString& word, int32_t low, int32_t high) {
    size_t i = !word.empty() && (word[0] == L'-' || word[0] == L'+') ? 1 : 0;
    if (i == word.length() || word.length() - i > 7) return std::nullopt;
    int32_t value = 0;
    for (; i < word.length(); ++i) {
        if (word[i] < L'0' || word[i] > L'9') return std::nullopt;
        value = value * 10 + (word[i] - L'0');
    }
    if (word[0] == L'-') value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    ch = wchar_t(std::towlower(ch));
    return ch >= L'a' && ch <= L'f' ? ch - L'a' + 10 : -1;
}

bool KnownModel(int32_t model) {
    switch (model) {
    case CLR_MODEL_NONE: case CLR_MODEL_CMYK: case CLR_MODEL_CMY: case CLR_MODEL_RGB: case CLR_MODEL_HSB:
    case CLR_MODEL_HLS: case CLR_MODEL_GREY: case CLR_MODEL_CMYK255: case CLR_MODEL_LAB:
    case CLR_MODEL_REGISTRATION: case CLR_MODEL_SPOT: case CLR_MODEL_PALETTE: return true;
    }
    return false;
}

struct NamedModel {
    const wchar_t* name;
    CLR_MODEL model;
    int count;
    int32_t low[4], high[4];
};

constexpr NamedModel kNamedModels[] = {
    {L"rgb", CLR_MODEL_RGB, 3, {0, 0, 0}, {255, 255, 255}},
    {L"cmyk", CLR_MODEL_CMYK, 4, {0, 0, 0, 0}, {100, 100, 100, 100}},
    {L"gray", CLR_MODEL_GREY, 1, {0}, {255}},
    {L"grey", CLR_MODEL_GREY, 1, {0}, {255}},
    {L"lab", CLR_MODEL_LAB, 3, {0, -128, -128}, {100, 127, 127}},
};

bool Fail(QvoString& error, const QvoString& why) {
    error = why;
    return false;
}

bool ParseHex(const QvoString& text, CLR_COLORSPEC& colour, QvoString& error) {
    if (text.length() != 7) return Fail(error, L"\"" + text + L"\" is not #RRGGBB");
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return Fail(error, L"\"" + text + L"\" is not #RRGGBB");
        rgb = rgb << 4 | uint32_t(digit);
    }
    colour = MakeRgbColorSpec(rgb);
    return true;
}

bool ParseStored(const QvoString& text, CLR_COLORSPEC& colour, QvoString& error) {
    const std::vector<QvoString> parts = text.Tokenize(L",");
    if (parts.size() != 6 || text.Find(L",,") != QvoString::npos || text.StartsWith(L",") || text.EndsWith(L","))
        return Fail(error, L"a stored colour is a model and five components, separated by commas");
    CLR_COLORSPEC parsed;
    const std::optional<int32_t> model = Component(parts[0].Trimmed(), 0, 1000);
    if (!model || !KnownModel(*model)) return Fail(error, L"unknown colour model \"" + parts[0] + L"\"");
    parsed.model = static_cast<CLR_MODEL>(*model);
    for (size_t i = 0; i < 5; ++i) {
        const std::optional<int32_t> value = Component(parts[i + 1].Trimmed(), -1000000, 1000000);
        if (!value) return Fail(error, L"the colour component \"" + parts[i + 1] + L"\" is not a whole number");
        parsed.components[i] = *value;
    }
    colour = parsed;
    return true;
}

}  // namespace

bool ParseColourText(const QvoString& raw, CLR_COLORSPEC& colour, QvoString& error) {
    const QvoString text = raw.Trimmed();
    if (text.empty()) return Fail(error, L"no colour");
    if (text[0] == L'#') return ParseHex(text, colour, error);
    if (text.Find(L',') != QvoString::npos) return ParseStored(text, colour, error);
    const std::vector<QvoString> words = text.Tokenize(L" \t");
    const QvoString name = words[0].ToLower();
    for (const NamedModel& model : kNamedModels) {
        if (name != model.name) continue;
        if (int(words.size()) - 1 != model.count)
            return Fail(error, QvoString::Format(L"\"%s\" takes %d component(s)", model.name, model.count));
        CLR_COLORSPEC parsed;
        parsed.model = model.model;
        for (int i = 0; i < model.count; ++i) {
            const std::optional<int32_t> value = Component(words[size_t(i) + 1], model.low[i], model.high[i]);
            if (!value)
                return Fail(error, L"the " + name + L" component \"" + words[size_t(i) + 1] +
                                       QvoString::Format(L"\" is not a whole number from %d to %d", model.low[i], model.high[i]));
            parsed.components[size_t(i)] = *value;
        }
        colour = parsed;
        return true;
    }
    return Fail(error, L"\"" + text + L"\" is not a colour (#RRGGBB, rgb R G B, cmyk C M Y K, gray N, lab L a b "
                                       L"or model,c1,c2,c3,c4,c5)");
}

QvoString ColourText(const CLR_COLORSPEC& colour) {
    QvoString text = QvoString::Format(L"%d", int(colour.model));
    for (int32_t component : colour.components) text += QvoString::Format(L",%d", int(component));
    return text;
}
