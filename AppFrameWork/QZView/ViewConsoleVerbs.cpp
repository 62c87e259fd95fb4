/*
 * Turns console lines into input and commands for the active view. Each verb fetches that view
 * when its line runs and hands it, with the line's words, to a Run function, which returns empty
 * text or an error. Mouse and key lines are parsed into a small record first, so a malformed line
 * fails before it touches key states or the view. Key states set through SetKeyDown are read back
 * with GetKeyState, which is how a key held by one line reaches later ones. While a drag loop
 * runs, mouse lines and a pressed Escape go to that loop instead of the view.
 */
#include "AppFrameWork/QZView/ViewConsoleVerbs.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"

#include <cwctype>
#include <map>

#include "Framework/Dockers.h"
#include "Win32/Windows.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/TextSpacingStates.h"
#include "StateMachine/States/TextStates.h"
#include "Tools/ToolStateIds.h"
#include "Win32/DragDrop.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"

namespace ViewConsoleVerbs {

// Builds the value digit by digit and writes `out` only on success, so a caller's default survives
// a failure. For "-12" the scan starts at index 1, value goes 1, then 12, and `out` becomes -12. A
// plus sign, a blank or a decimal point makes it fail.
bool ParseInt(const QvoString& text, int& out) {
    // The length limit also rules out overflow: seven digits reach at most 9999999, which fits an
    // int, so the loop needs no check of its own.
    if (text.empty() || text.length() > 7) return false;
    size_t i = text[0] == L'-' ? 1 : 0;
    // A lone minus has no digits and would otherwise come out as 0.
    if (i == text.length()) return false;
    int value = 0;
    for (; i < text.length(); ++i) {
        if (!std::iswdigit(text[i])) return false;
        value = value * 10 + (text[i] - L'0');
    }
    out = text[0] == L'-' ? -value : value;
    return true;
}

namespace {

// Virtual-key codes of the named keys.
const std::map<QvoString, uint32_t>& NamedKeys() {
    // Built on the first call, so the table does not depend on the order in which static objects
    // of different files are initialised.
    static const std::map<QvoString, uint32_t> keys = {
        {L"backspace", 0x08}, {L"tab", VK_TAB},   {L"enter", VK_RETURN}, {L"return", VK_RETURN},
        {L"shift", VK_SHIFT}, {L"ctrl", VK_CONTROL}, {L"alt", VK_MENU}, {L"escape", VK_ESCAPE},
        {L"esc", VK_ESCAPE},  {L"space", 0x20},   {L"pageup", 0x21},     {L"pagedown", 0x22},
        {L"end", 0x23},       {L"home", 0x24},    {L"left", 0x25},       {L"up", 0x26},
        {L"right", 0x27},     {L"down", 0x28},    {L"insert", 0x2D},     {L"delete", 0x2E},
        // The punctuation keys of a US layout.
        {L"semicolon", 0xBA}, {L"comma", 0xBC},   {L"period", 0xBE},     {L"slash", 0xBF},
        {L"backquote", 0xC0}, {L"quote", 0xDE},
    };
    return keys;
}

// Tries the named keys, then a single letter or digit, then f1 to f12, ignoring case throughout.
// The order lets "f" alone be the letter key 0x46, while "f5" gives 0x70 + 5 - 1 = 0x74. "f13"
// matches nothing and yields an empty optional.
std::optional<uint32_t> KeyCode(const QvoString& raw) {
    const QvoString name = raw.ToLower();
    if (auto it = NamedKeys().find(name); it != NamedKeys().end()) return it->second;
    // For ASCII letters and digits the virtual-key code equals the uppercase character code, so
    // "a" gives 0x41. The limit of 0x80 keeps out accented letters, for which that does not hold.
    if (name.length() == 1 && (std::iswalpha(name[0]) || std::iswdigit(name[0])) && name[0] < 0x80)
        return uint32_t(std::towupper(name[0]));
    int number = 0;
    if (name.length() >= 2 && name[0] == L'f' && ParseInt(name.Mid(1), number) && number >= 1 && number <= 12)
        return uint32_t(0x70 + number - 1);
    return std::nullopt;
}

// The virtual key of a modifier word, 0 for another word.
int ModifierKey(const QvoString& word) {
    // Words are compared as written, without the lowering of case that KeyCode does.
    if (word == L"shift") return VK_SHIFT;
    if (word == L"ctrl") return VK_CONTROL;
    if (word == L"alt") return VK_MENU;
    return 0;
}

// Holds the keys not yet down for one line, and lets go of them after it;
// keys held by "key hold" stay down.
class HeldForOneLine {
public:
    explicit HeldForOneLine(const std::vector<int>& keys) {
        for (int key : keys)
            if (::GetKeyState(key) >= 0) {
                // Only keys pressed here are recorded, so the destructor leaves alone those that
                // were down before. A word given twice, as in "shift shift", is recorded once,
                // because the second pass finds the key down.
                QvoWin32::SetKeyDown(key, true);
                m_pressed.push_back(key);
            }
    }
    ~HeldForOneLine() {
        for (int key : m_pressed) QvoWin32::SetKeyDown(key, false);
    }
    // A copy would carry the same key list and let go of the keys a second time, possibly while
    // the original still needs them down.
    HeldForOneLine(const HeldForOneLine&) = delete;
    HeldForOneLine& operator=(const HeldForOneLine&) = delete;

private:
    std::vector<int> m_pressed;
};

// "characters" is absent because it is no plain state to enter: RunTool handles it before looking
// here, through a call that needs a selected text.
const std::map<QvoString, GUID>& ToolStates() {
    static const std::map<QvoString, GUID> tools = {
        {L"pick", ToolStateIds::kPick},
        {L"rectangle", ToolStateIds::kRectangle},
        {L"ellipse", ToolStateIds::kEllipse},
        {L"text", CStateDrawText::kStateId}};
    return tools;
}

}  // namespace

// Builds the message without touching a view or key state. "down 10 20 right shift" gives
// WM_RBUTTONDOWN, a wParam of MK_RBUTTON | MK_SHIFT = 2 | 4 = 6, and an lParam of 0x0014000A, with
// y = 20 in the high word and x = 10 in the low one.
std::optional<ViewInput> ParseMouse(const std::vector<QvoString>& words, QvoString& error) {
    if (words.size() < 3) {
        error = L"needs down|move|up <x> <y>";
        return std::nullopt;
    }
    int x = 0, y = 0;
    if (!ParseInt(words[1], x) || !ParseInt(words[2], y)) {
        error = L"\"" + words[1] + L" " + words[2] + L"\" is not a point";
        return std::nullopt;
    }
    // `buttonNamed` tells a move with a button held from a plain move; without it each move would
    // carry the default left button. Presses and releases use left when no button is named.
    bool right = false, buttonNamed = false, shift = false, ctrl = false;
    for (size_t i = 3; i < words.size(); ++i) {
        const QvoString& w = words[i];
        if (w == L"left" || w == L"right") {
            // When both buttons are named, the last one counts.
            right = w == L"right";
            buttonNamed = true;
        } else if (w == L"shift") shift = true;
        else if (w == L"ctrl") ctrl = true;
        else if (w == L"alt") {}  // held as a key state only
        else {
            error = L"unknown mouse option \"" + w + L"\"";
            return std::nullopt;
        }
    }
    ViewInput input;
    const QvoString& action = words[0];
    if (action == L"down") input.message = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    else if (action == L"up") input.message = right ? WM_RBUTTONUP : WM_LBUTTONUP;
    else if (action == L"move") input.message = WM_MOUSEMOVE;
    else {
        error = L"unknown mouse action \"" + action + L"\" (down, move or up)";
        return std::nullopt;
    }
    // The button's flag: on a press, and on a move that names the held button.
    if (action == L"down" || (action == L"move" && buttonNamed)) input.wParam |= right ? MK_RBUTTON : MK_LBUTTON;
    if (shift) input.wParam |= MK_SHIFT;
    if (ctrl) input.wParam |= MK_CONTROL;
    // Each coordinate is cut to 16 bits, so values from -32768 to 32767 survive the trip. An x of
    // -5 is stored as 0xFFFB and becomes -5 again when GET_X_LPARAM reads it as signed.
    input.lParam = int64_t(MAKELPARAM(x, y));
    return input;
}

// Reads an optional hold or release, then the key name, then modifiers. `name` is the index of the
// key word: 0 for a press, 1 after hold or release.
std::optional<KeyInput> ParseKey(const std::vector<QvoString>& words, QvoString& error) {
    KeyInput key;
    size_t name = 0;
    if (!words.empty() && (words[0] == L"hold" || words[0] == L"release")) {
        key.action = words[0] == L"hold" ? KeyInput::Action::Hold : KeyInput::Action::Release;
        // Hold and release take exactly one key and no modifiers, so a combination is held with
        // one line per key.
        if (words.size() != 2) {
            error = L"needs " + words[0] + L" <name>";
            return std::nullopt;
        }
        name = 1;
    }
    // Only an empty line fails here, since hold and release have had their word count checked
    // above.
    if (words.size() <= name) {
        error = L"needs a key name";
        return std::nullopt;
    }
    std::optional<uint32_t> code = KeyCode(words[name]);
    if (!code) {
        error = L"unknown key \"" + words[name] + L"\"";
        return std::nullopt;
    }
    key.code = *code;
    for (size_t i = name + 1; i < words.size(); ++i) {
        const int modifier = ModifierKey(words[i]);
        if (!modifier) {
            error = L"unknown key option \"" + words[i] + L"\" (shift, ctrl or alt)";
            return std::nullopt;
        }
        key.modifiers.push_back(modifier);
    }
    return key;
}

// Checks the words before the view, so a misspelt tool is reported as such even when no view is
// open.
QvoString RunTool(WQZView* view, const std::vector<QvoString>& words) {
    if (words.size() != 1) return L"needs one tool name (pick, rectangle, ellipse, text or characters)";
    if (words[0] == L"characters") {
        // The characters of the one selected text, edited as nodes.
        if (!view) return L"there is no view";
        if (!CStateTextManualKern::EditSelectedTextCharacters(view)) return L"select one text to edit its characters";
        return {};
    }
    auto it = ToolStates().find(words[0]);
    if (it == ToolStates().end()) return L"unknown tool \"" + words[0] + L"\" (pick, rectangle, ellipse, text or characters)";
    if (!view) return L"there is no view";
    if (!view->GetStateMachine().EnterState(it->second)) return L"the view cannot enter the tool \"" + words[0] + L"\"";
    return {};
}

QvoString RunMouse(WQZView* view, const std::vector<QvoString>& words) {
    QvoString error;
    std::optional<ViewInput> input = ParseMouse(words, error);
    if (!input) return error;
    if (!view) return L"there is no view";
    // Modifiers are also held as key states, where states read alt from.
    std::vector<int> modifiers;
    // The words from index 3 on have passed ParseMouse, so those that are not modifiers here can
    // only be button names.
    for (size_t i = 3; i < words.size(); ++i)
        if (const int key = ModifierKey(words[i])) modifiers.push_back(key);
    HeldForOneLine held(modifiers);
    // Keys held by "key hold" count as the line's own modifiers.
    if (::GetKeyState(VK_SHIFT) < 0) input->wParam |= MK_SHIFT;
    // After "key hold ctrl", the line "mouse down 10 20" goes out with MK_LBUTTON | MK_CONTROL = 1
    // | 8 = 9. The modifiers pressed just above are down too, so setting their flags again changes
    // nothing.
    if (::GetKeyState(VK_CONTROL) < 0) input->wParam |= MK_CONTROL;
    // While a drag runs the pointer is its own, as a captured pointer would be.
    if (QvoWin32::IsDragLoopRunning()) {
        // Unpacks the signed coordinates again, because the drag loop takes a point rather than an
        // lParam.
        const POINT at{GET_X_LPARAM(LPARAM(input->lParam)), GET_Y_LPARAM(LPARAM(input->lParam))};
        QvoWin32::FeedDragPointer(view->GetViewHandle(), input->message, WPARAM(input->wParam), at);
        return {};
    }
    view->DispatchViewMessage(input->message, input->wParam, input->lParam);
    return {};
}

// Hold and release each change the key state and send one message to the view. A press sends
// key-down and key-up together, and goes to the first taker among a running drag loop (Escape
// only), a focused docker and the view.
QvoString RunKey(WQZView* view, const std::vector<QvoString>& words) {
    QvoString error;
    std::optional<KeyInput> key = ParseKey(words, error);
    if (!key) return error;
    if (!view) return L"there is no view";
    // Key-up: previous state and transition bits set.
    const int64_t keyUp = int64_t(1 | (1u << 30) | (1u << 31));
    const int code = int(key->code);
    switch (key->action) {
    case KeyInput::Action::Hold:
        // The state is set before the message is sent, so a handler that asks GetKeyState sees the
        // key as down. The key stays down after this line until a release line lets go of it.
        QvoWin32::SetKeyDown(code, true);
        view->DispatchViewMessage(WM_KEYDOWN, key->code, 1);
        return {};
    case KeyInput::Action::Release:
        // Refusing a key that is up keeps a key-up without its key-down from reaching the view.
        // words[1] exists, because ParseKey demands two words for a release.
        if (::GetKeyState(code) >= 0) return L"the key \"" + words[1] + L"\" is not held";
        QvoWin32::SetKeyDown(code, false);
        view->DispatchViewMessage(WM_KEYUP, key->code, keyUp);
        return {};
    case KeyInput::Action::Press: break;
    }
    // This comes before the modifiers are pressed and before the focus is looked at: Escape ends
    // the drag, and neither a docker nor the view gets a key message for it.
    if (key->code == VK_ESCAPE && QvoWin32::IsDragLoopRunning()) {
        QvoWin32::CancelDragLoop();
        return {};
    }
    // Only the modifiers become key states; the pressed key itself is known just from its
    // messages. They stay down until the function returns, so both the key-down and the key-up are
    // handled with them held.
    HeldForOneLine held(key->modifiers);
    // A docker that took the focus (a caption being edited) gets the key.
    if (HWND focus = ::GetFocus(); Framework::IsDockerWindow(focus)) {
        ::SendMessageW(focus, WM_KEYDOWN, key->code, 1);
        ::SendMessageW(focus, WM_KEYUP, key->code, keyUp);
        return {};
    }
    // No WM_CHAR is sent along with these two, so typing text is left to RunChars.
    view->DispatchViewMessage(WM_KEYDOWN, key->code, 1);
    view->DispatchViewMessage(WM_KEYUP, key->code, keyUp);
    return {};
}

QvoString RunChars(WQZView* view, const std::vector<QvoString>& words) {
    if (words.size() != 1) return L"needs one text (quote it when it holds blanks)";
    if (!view) return L"there is no view";
    // One WM_CHAR per UTF-16 unit, as a keyboard sends them.
    for (wchar_t ch : words[0].view()) {
        const uint32_t c = uint32_t(ch);
        // Applies where wchar_t is wider than 16 bits and one unit can hold a whole code point,
        // which is then sent as a surrogate pair. For 0x1F600 the rest is 0xF600: its upper part
        // 0x3D gives 0xD83D and its lower ten bits 0x200 give 0xDE00. With a 16-bit wchar_t the
        // text already holds such pairs, and each half takes the other branch.
        if (c >= 0x10000) {
            view->DispatchViewMessage(WM_CHAR, 0xD800 + ((c - 0x10000) >> 10), 1);
            view->DispatchViewMessage(WM_CHAR, 0xDC00 + ((c - 0x10000) & 0x3FF), 1);
        } else {
            view->DispatchViewMessage(WM_CHAR, c, 1);
        }
    }
    return {};
}

QvoString RunZoom(WQZView* view, const std::vector<QvoString>& words) {
    using Zoom = bool (WQZView::*)();
    // Maps each word to a WQZView member function, called through the pointer once the view is
    // known to exist. A new zoom needs an entry here and its word in `names`, which both error
    // texts use.
    static const std::map<QvoString, Zoom> zooms = {
        {L"in", &WQZView::ZoomIn},         {L"out", &WQZView::ZoomOut},
        {L"page", &WQZView::ZoomToPage},   {L"selection", &WQZView::ZoomToSelection},
        {L"actual", &WQZView::ZoomActualSize}, {L"previous", &WQZView::ZoomPrevious},
        {L"next", &WQZView::ZoomNext}};
    const QvoString names = L"in, out, page, selection, actual, previous or next";
    if (words.size() != 1) return L"needs one zoom (" + names + L")";
    auto it = zooms.find(words[0]);
    if (it == zooms.end()) return L"unknown zoom \"" + words[0] + L"\" (" + names + L")";
    if (!view) return L"there is no view";
    // A zoom that changes nothing (no selection, no history) is no error.
    (view->*(it->second))();
    return {};
}

QvoString RunUndo(WQZView* view, const std::vector<QvoString>& words, bool redo) {
    if (!words.empty()) return L"takes no arguments";
    // No view and a view without a document end in the same error.
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    if (!document) return L"there is no document";
    CTransactionMgr* manager = document->GetTransactionMgr();
    // OnUndo and OnRedo are called on WQZDoc, so a document of another type is answered as if it
    // had nothing to undo or redo.
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    if (!manager || !qzDocument || !(redo ? manager->CanRedo() : manager->CanUndo()))
        return redo ? L"nothing to redo" : L"nothing to undo";
    // The document redraws what the step touched in each of its views.
    if (redo) qzDocument->OnRedo();
    else qzDocument->OnUndo();
    return {};
}

// The key is printed rather than returned, because text returned from a verb counts as an error.
QvoString RunCursor(WQZView* view, const std::vector<QvoString>& words) {
    if (!words.empty()) return L"takes no arguments";
    if (!view) return L"there is no view";
    const QvoString& key = view->GetCursorText();
    Framework::PrintLine(L"cursor = " + (key.empty() ? QvoString(L"(default)") : key));
    return {};
}

namespace {
// Initialising this constant runs the lambda, which registers the verbs as a side effect; the
// stored value carries no information. The active view is looked up inside each handler, since the
// one in front can change between lines.
const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"tool", [](const std::vector<QvoString>& w) { return RunTool(GetActiveQZView(), w); },
                                   L"pick|rectangle|ellipse|text|characters   choose a tool (characters: of the selected text)");
    Framework::RegisterConsoleVerb(L"mouse", [](const std::vector<QvoString>& w) { return RunMouse(GetActiveQZView(), w); },
                                   L"down|move|up <x> <y> [left|right] [shift] [ctrl] [alt]   the mouse on the view");
    Framework::RegisterConsoleVerb(L"key", [](const std::vector<QvoString>& w) { return RunKey(GetActiveQZView(), w); },
                                   L"<name> [shift] [ctrl] [alt] | hold|release <name>   a key pressed in the view, or held across lines");
    Framework::RegisterConsoleVerb(L"chars", [](const std::vector<QvoString>& w) { return RunChars(GetActiveQZView(), w); },
                                   L"<text>   types the characters in the view (no Enter)");
    Framework::RegisterConsoleVerb(L"zoom", [](const std::vector<QvoString>& w) { return RunZoom(GetActiveQZView(), w); },
                                   L"in|out|page|selection|actual|previous|next");
    // Undo and redo share one function and differ only in the last argument.
    Framework::RegisterConsoleVerb(L"undo", [](const std::vector<QvoString>& w) { return RunUndo(GetActiveQZView(), w, false); },
                                   L"undo the last step");
    Framework::RegisterConsoleVerb(L"redo", [](const std::vector<QvoString>& w) { return RunUndo(GetActiveQZView(), w, true); },
                                   L"redo the step undone last");
    Framework::RegisterConsoleVerb(L"cursor", [](const std::vector<QvoString>& w) { return RunCursor(GetActiveQZView(), w); },
                                   L"  print the key of the cursor the active view shows");
    return true;
}();
}  // namespace

}  // namespace ViewConsoleVerbs
