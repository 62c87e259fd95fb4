/*
 * Stores a bitmap's stack of effects as text in a node property, converts it to and from a style,
 * and runs it on pixels. The property holds one line per effect, and the style one numbered entry
 * per effect, both using the same entry text. Runners live in a process-wide registry guarded by
 * one mutex. Running a stack looks up each enabled effect there and feeds the pixels through them
 * in order, each receiving the result of the one before.
 */
#include "DocEngine/BitmapEffects.h"

#include <map>
#include <mutex>
#include <string>

#include "DocEngine/DrawTypes.h"

namespace {

// What the registry keeps per identifier; the flag only feeds the answer of IsEffectsOnNode and
// does not change how the effect runs.
struct Registered {
    BitmapEffectRunner runner;
    bool plugin = false;
};

// Effects may be run from drawing threads while the user-interface thread
// registers one.
std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}
// Created on first use, so registration works during static initialisation too. Hold
// RegistryLock() for as long as a reference or iterator into the map is in use.
std::map<std::wstring, Registered>& Registry() {
    static std::map<std::wstring, Registered> registry;
    return registry;
}

// Line breaks separate entries in the property and the first space ends the identifier, so neither
// may occur where it would be read as a separator.
bool IsStorableText(const QvoString& text, bool allowSpaces) {
    for (wchar_t c : text.view())
        if (c == L'\n' || c == L'\r' || (!allowSpaces && c == L' ')) return false;
    return true;
}

QvoString EntryText(const BitmapEffect& effect) {
    return QvoString(effect.enabled ? L"1 " : L"0 ") + effect.id + L" " + effect.parameters;
}

// Inverse of EntryText: "1 blur 5 3" gives an enabled effect "blur" with parameters "5 3". The
// space after the identifier is required even when the parameters are empty.
std::optional<BitmapEffect> ParseEntry(std::wstring_view line) {
    if (line.size() < 3 || (line[0] != L'0' && line[0] != L'1') || line[1] != L' ') return std::nullopt;
    BitmapEffect effect;
    effect.enabled = line[0] == L'1';
    line.remove_prefix(2);
    const size_t space = line.find(L' ');
    if (space == 0 || space == std::wstring_view::npos) return std::nullopt;
    effect.id = QvoString(std::wstring(line.substr(0, space)).c_str());
    effect.parameters = QvoString(std::wstring(line.substr(space + 1)).c_str());
    return effect;
}

// Zero padding makes the text order of the keys equal their numeric order, which
// BitmapEffectsFromStyle relies on. Three digits suffice because kMaxBitmapEffects is 999.
QvoString EntryKey(size_t index) { return QvoString::Format(L"Effect_%03d", int(index)); }

}  // namespace

bool IsStorableEffectStack(const BitmapEffectStack& stack) {
    if (stack.size() > size_t(kMaxBitmapEffects)) return false;
    for (const BitmapEffect& effect : stack)
        if (effect.id.IsEmpty() || !IsStorableText(effect.id, false) || !IsStorableText(effect.parameters, true))
            return false;
    return true;
}

BitmapEffectStack GetBitmapEffects(const NodeData& data) {
    const auto found = data.properties->find(kStackedBitmapEffects.c_str());
    if (found == data.properties->end()) return {};
    BitmapEffectStack stack;
    std::wstring_view text = found->second.view();
    while (true) {
        // find gives npos on the last line, which min turns into the end of the text.
        const size_t end = std::min(text.find(L'\n'), text.size());
        const std::optional<BitmapEffect> effect = ParseEntry(text.substr(0, end));
        // One damaged entry voids the whole stack, so a node never shows only part of its effects.
        // A trailing line break counts as damage, since it leaves an empty last line.
        if (!effect || stack.size() >= size_t(kMaxBitmapEffects)) return {};
        stack.push_back(*effect);
        if (end == text.size()) return IsStorableEffectStack(stack) ? stack : BitmapEffectStack();
        text.remove_prefix(end + 1);
    }
}

bool SetBitmapEffects(NodeData& data, const BitmapEffectStack& stack) {
    if (!IsStorableEffectStack(stack)) return false;
    if (stack.empty()) {
        // edit() is called only when there is something to erase.
        if (data.properties->count(kStackedBitmapEffects.c_str())) data.properties.edit().erase(kStackedBitmapEffects.c_str());
        return true;
    }
    QvoString text;
    for (const BitmapEffect& effect : stack) {
        // An entry is never empty, as it starts with its enabled flag, so empty text reliably
        // marks the first one.
        if (!text.IsEmpty()) text += L"\n";
        text += EntryText(effect);
    }
    data.properties.edit()[kStackedBitmapEffects.c_str()] = text;
    return true;
}

bool IsEffectsOnNode(const NodeData& data, bool* plugin) {
    const BitmapEffectStack stack = GetBitmapEffects(data);
    if (plugin) {
        *plugin = false;
        const std::lock_guard<std::mutex> hold(RegistryLock());
        for (const BitmapEffect& effect : stack) {
            // An effect that nobody registered still counts as lying on the node, but cannot
            // report a plug-in.
            const auto found = Registry().find(effect.id.c_str());
            if (found != Registry().end() && found->second.plugin) *plugin = true;
        }
    }
    return !stack.empty();
}

Styles::Style BitmapEffectsToStyle(const BitmapEffectStack& stack) {
    Styles::Style style(kStackedBitmapEffects);
    for (size_t i = 0; i < stack.size(); ++i) style.SetProperty(EntryKey(i), EntryText(stack[i]));
    return style;
}

BitmapEffectStack BitmapEffectsFromStyle(const Styles::Style& style) {
    if (style.GetCategoryName() != kStackedBitmapEffects) return {};
    BitmapEffectStack stack;
    // The keys are numbered from 0 without gaps; the map keeps them in order.
    for (const auto& [key, value] : style.GetProperties()) {
        // Comparing with the next expected key catches gaps and foreign keys at once: after
        // Effect_000, an Effect_002 does not match Effect_001 and the result is empty.
        if (key != EntryKey(stack.size()) || stack.size() >= size_t(kMaxBitmapEffects)) return {};
        const std::optional<BitmapEffect> effect = ParseEntry(value.view());
        if (!effect || !IsStorableText(effect->parameters, true)) return {};
        stack.push_back(*effect);
    }
    return stack;
}

void RegisterBitmapEffect(const QvoString& id, BitmapEffectRunner runner, bool plugin) {
    const std::lock_guard<std::mutex> hold(RegistryLock());
    Registry()[id.c_str()] = {std::move(runner), plugin};
}

void UnregisterBitmapEffect(const QvoString& id) {
    const std::lock_guard<std::mutex> hold(RegistryLock());
    Registry().erase(id.c_str());
}

bool IsBitmapEffectRegistered(const QvoString& id) {
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return Registry().count(id.c_str()) != 0;
}

bool ApplyBitmapEffects(const BitmapEffectStack& stack, std::vector<std::uint32_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height)) return false;
    bool ran = false;
    for (const BitmapEffect& effect : stack) {
        if (!effect.enabled) continue;
        // The runner is copied under the lock and called outside it. The mutex is not recursive,
        // so a runner that used the registry would otherwise deadlock, and unregistering during a
        // run cannot destroy the function being executed.
        BitmapEffectRunner runner;
        {
            const std::lock_guard<std::mutex> hold(RegistryLock());
            const auto found = Registry().find(effect.id.c_str());
            if (found == Registry().end()) continue;
            runner = found->second.runner;
        }
        // An effect works on a copy, so one that fails halfway leaves nothing behind.
        std::vector<std::uint32_t> work = pixels;
        // Later effects still get the original width and height, so a result of another size is
        // discarded like a refusal.
        if (runner && runner(work, width, height, effect.parameters) && work.size() == pixels.size()) {
            pixels.swap(work);
            ran = true;
        }
    }
    return ran;
}
