/*
 * Turns a Ctrl key press into one of seven fixed tables of letter pairs, and a typed letter into
 * its partner from such a table. Nothing is remembered between the two steps, so the caller keeps
 * the table until the next letter arrives. The spans point at constexpr arrays with static
 * storage, so a kept table stays valid.
 */
#include "StateMachine/TextEditing/TextAccents.h"

namespace {

using Pair = std::pair<wchar_t, wchar_t>;
constexpr Pair kGrave[] = {{L'A', L'À'}, {L'E', L'È'}, {L'I', L'Ì'}, {L'O', L'Ò'}, {L'U', L'Ù'},
                           {L'a', L'à'}, {L'e', L'è'}, {L'i', L'ì'}, {L'o', L'ò'}, {L'u', L'ù'}};
constexpr Pair kAcute[] = {{L'A', L'Á'}, {L'E', L'É'}, {L'I', L'Í'}, {L'O', L'Ó'}, {L'U', L'Ú'}, {L'Y', L'Ý'},
                           {L'a', L'á'}, {L'e', L'é'}, {L'i', L'í'}, {L'o', L'ó'}, {L'u', L'ú'}, {L'y', L'ý'}};
constexpr Pair kCircumflex[] = {{L'A', L'Â'}, {L'E', L'Ê'}, {L'I', L'Î'}, {L'O', L'Ô'}, {L'U', L'Û'},
                                {L'a', L'â'}, {L'e', L'ê'}, {L'i', L'î'}, {L'o', L'ô'}, {L'u', L'û'}};
constexpr Pair kTilde[] = {{L'A', L'Ã'}, {L'O', L'Õ'}, {L'N', L'Ñ'}, {L'a', L'ã'}, {L'o', L'õ'}, {L'n', L'ñ'}};
constexpr Pair kDiaeresis[] = {{L'A', L'Ä'}, {L'E', L'Ë'}, {L'I', L'Ï'}, {L'O', L'Ö'}, {L'U', L'Ü'}, {L'Y', L'\u0178'},
                               {L'a', L'ä'}, {L'e', L'ë'}, {L'i', L'ï'}, {L'o', L'ö'}, {L'u', L'ü'}, {L'y', L'ÿ'}};
constexpr Pair kCedilla[] = {{L'C', L'Ç'}, {L'c', L'ç'}};
constexpr Pair kRing[] = {{L'A', L'Å'}, {L'a', L'å'}};

// US-layout virtual keys of the punctuation.
constexpr unsigned kBackquote = 0xC0, kComma = 0xBC, kQuote = 0xDE, kSemicolon = 0xBA, kSlash = 0xBF;

}  // namespace

// `consumed` is cleared first, so a key that falls through, such as Ctrl+Shift+comma, reports
// false with an empty table.
AccentTable AccentForKey(unsigned key, bool shift, bool ctrl, bool* consumed) {
    if (consumed) *consumed = false;
    if (!ctrl) return {};
    auto chosen = [consumed](AccentTable table) {
        if (consumed) *consumed = true;
        return table;
    };
    if (key == kBackquote) return chosen(shift ? AccentTable(kTilde) : AccentTable(kGrave));
    if (key == kComma && !shift) return chosen(kCedilla);
    if (key == kQuote && !shift) return chosen(kAcute);
    if (key == '6' && shift) return chosen(kCircumflex);
    if (key == '2' && shift) return chosen(kRing);
    if (key == kSemicolon && shift) return chosen(kDiaeresis);
    // Consumed, yet with an empty table, so a caller has to look at `consumed` to tell these from
    // unrelated keys. The slash is taken with or without Shift.
    if ((key == '7' && shift) || key == kSlash) return chosen({});
    return {};
}

wchar_t Accented(AccentTable table, wchar_t letter) {
    // A letter without a partner passes through unchanged: under kCedilla `c` gives `ç` but `e`
    // stays `e`. An empty table changes nothing.
    for (const Pair& pair : table)
        if (pair.first == letter) return pair.second;
    return letter;
}
