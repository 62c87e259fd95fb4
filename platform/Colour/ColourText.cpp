/*
 * Reads the text forms of a colour and writes the stored one. ParseColourText trims the text and
 * picks a reader: a leading # means hexadecimal, a comma means the stored form, and anything else
 * is split into words, the first of which is looked up in kColourModelWords. The readers fill the
 * caller's colour only after their last check, so a failure leaves it unchanged. Failures go
 * through Fail, which carries the reason.
 */
#include "Colour/ColourText.h"

#include <cwctype>
#include <optional>

#include "Colour/ColourModels.h"

namespace {

// A whole number of at most seven digits within [low, high].
std::optional<int32_t> Component(const QvoString& word, int32_t low, int32_t high) {
    size_t i = !word.empty() && (word[0] == L'-' || word[0] == L'+') ? 1 : 0;
    // Refuses an empty word and a lone sign, so word[0] exists further down. Seven digits stay
    // below 10,000,000, so the sum cannot overflow 32 bits.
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

// Gives 0-15, or -1 for any other character; c and C are both 12.
int HexDigit(wchar_t ch) {
    if (ch >= L'0' && ch <= L'9') return ch - L'0';
    ch = wchar_t(std::towlower(ch));
    return ch >= L'a' && ch <= L'f' ? ch - L'a' + 10 : -1;
}

// Checks against the table that also holds the model words, so a model added there is accepted by
// number and by word alike.
bool KnownModel(int32_t model) {
    for (const ColourModelWord& known : kColourModelWords)
        if (known.model == model) return true;
    return false;
}

// The model a word names, "gray" for grey too; null for none.
const ColourModelWord* ModelNamed(const QvoString& word) {
    const QvoString name = word.ToLower() == L"gray" ? QvoString(L"grey") : word.ToLower();
    for (const ColourModelWord& model : kColourModelWords)
        if (name == QvoString::FromUtf8(model.text)) return &model;
    return nullptr;
}

// Spot and palette colours carry the named colour after their components.
bool TakesName(CLR_MODEL model) { return model == CLR_MODEL_SPOT || model == CLR_MODEL_PALETTE; }

// Returns false so that a check can set the reason and leave in a single return statement.
bool Fail(QvoString& error, const QvoString& why) {
    error = why;
    return false;
}

bool ParseHex(const QvoString& text, CLR_COLORSPEC& colour, QvoString& error) {
    // The seven characters include the #, so the short form #RGB is refused.
    if (text.length() != 7) return Fail(error, L"\"" + text + L"\" is not #RRGGBB");
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return Fail(error, L"\"" + text + L"\" is not #RRGGBB");
        // Each digit moves the earlier ones up four bits: #FF8000 ends as 0xFF8000, which is red
        // 255, green 128, blue 0.
        rgb = rgb << 4 | uint32_t(digit);
    }
    colour = MakeRgbColorSpec(rgb);
    return true;
}

bool ParseStored(const QvoString& text, CLR_COLORSPEC& colour, QvoString& error) {
    const std::vector<QvoString> parts = text.Tokenize(L",");
    // A leading, trailing or doubled comma is looked for in the text itself, so the result does
    // not hang on how Tokenize treats empty fields.
    if (parts.size() != 6 || text.Find(L",,") != QvoString::npos || text.StartsWith(L",") || text.EndsWith(L","))
        return Fail(error, L"a stored colour is a model and five components, separated by commas");
    CLR_COLORSPEC parsed;
    // Parts are trimmed, so blanks around the commas are allowed; a part of blanks alone becomes
    // empty and fails in Component.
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
    const ColourModelWord* model = ModelNamed(words[0]);
    if (!model)
        return Fail(error, L"\"" + text + L"\" is not a colour (#RRGGBB, rgb R G B, cmyk C M Y K, gray N, lab L a b, "
                                           L"another model with its components, or model,c1,c2,c3,c4,c5)");
    const size_t count = size_t(model->count);
    const bool named = TakesName(model->model);
    // One word is the model, the rest are counted. "rgb 1 2 3 4" has one too many, while a spot or
    // palette colour needs at least one word beyond its five components: "spot 50 0 80 100 0"
    // fails for lack of a name.
    if (words.size() - 1 < count || (!named && words.size() - 1 > count) || (named && words.size() - 1 == count))
        return Fail(error, words[0] + QvoString::Format(L" takes %d component(s)", model->count) +
                               (named ? L" and the colour's name" : L""));
    CLR_COLORSPEC parsed;
    parsed.model = model->model;
    for (size_t i = 0; i < count; ++i) {
        // The limits come from the model's row in the table: "rgb 256 0 0" fails, "lab 50 -128
        // 127" passes.
        const std::optional<int32_t> value = Component(words[i + 1], model->low[i], model->high[i]);
        if (!value)
            return Fail(error, L"the " + words[0] + L" component \"" + words[i + 1] +
                                   QvoString::Format(L"\" is not a whole number from %d to %d", model->low[i], model->high[i]));
        parsed.components[i] = *value;
    }
    // What follows the components is the name, its words joined by single blanks. For models
    // without a name the count check has left no words, so the loop does not run.
    for (size_t i = count + 1; i < words.size(); ++i) parsed.name += (parsed.name.empty() ? L"" : L" ") + words[i];
    colour = parsed;
    return true;
}

// Writes all five components, also those the model does not use, because ParseStored insists on
// six fields.
QvoString ColourText(const CLR_COLORSPEC& colour) {
    QvoString text = QvoString::Format(L"%d", int(colour.model));
    for (int32_t component : colour.components) text += QvoString::Format(L",%d", int(component));
    return text;
}
