// Non-destructive bitmap effects. A bitmap keeps a stack of effects (each
// an effect's identifier and its parameter text) as one of its properties,
// so transactions undo a change of the stack exactly and the native file
// keeps it; its pixels stay as they are and the renderer draws the stack's
// result. The effects themselves belong to whoever registers them (the
// effects layer, a plug-in, a test): the engine only runs them in order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Strings/QvoString.h"
#include "Styles/Style.h"

struct NodeData;

struct BitmapEffect {
    QvoString id;          // no spaces or line breaks
    QvoString parameters;  // the effect's own text; no line breaks
    bool enabled = true;
    friend bool operator==(const BitmapEffect&, const BitmapEffect&) = default;
};
using BitmapEffectStack = std::vector<BitmapEffect>;
inline constexpr int kMaxBitmapEffects = 999;

// The style category (and node property) of stacked bitmap effects.
inline const Styles::PropertyKey kStackedBitmapEffects = L"StackedBitmapEffects";

// Whether each effect has a storable identifier and parameter text and the
// stack is not too deep.
bool IsStorableEffectStack(const BitmapEffectStack& stack);
// The node's stack; empty when it has none or its stored form is damaged.
BitmapEffectStack GetBitmapEffects(const NodeData& data);
// An empty stack removes the property. False (nothing changed) for a stack
// that cannot be stored.
bool SetBitmapEffects(NodeData& data, const BitmapEffectStack& stack);
// Whether effects lie on the node; `plugin` (when given) tells whether one
// of them is run by a plug-in.
bool IsEffectsOnNode(const NodeData& data, bool* plugin = nullptr);

// The stack as a single-category style ("Effect_000" = "<enabled> <id>
// <parameters>", in order) and back; a style of another category, or with
// a damaged entry, gives an empty stack.
Styles::Style BitmapEffectsToStyle(const BitmapEffectStack& stack);
BitmapEffectStack BitmapEffectsFromStyle(const Styles::Style& style);

// An effect works on pixels 0xRRGGBBAA, row by row from the top, in place;
// false when it cannot run with these parameters (the pixels stay).
using BitmapEffectRunner =
    std::function<bool(std::vector<std::uint32_t>& pixels, int width, int height, const QvoString& parameters)>;
// Registers (or replaces) the effect of the identifier; `plugin` marks an
// effect that a plug-in runs.
void RegisterBitmapEffect(const QvoString& id, BitmapEffectRunner runner, bool plugin = false);
void UnregisterBitmapEffect(const QvoString& id);
bool IsBitmapEffectRegistered(const QvoString& id);
// Runs the enabled effects of the stack in order on the pixels; effects
// nobody registered, and effects that refuse, are passed over. True when
// at least one ran.
bool ApplyBitmapEffects(const BitmapEffectStack& stack, std::vector<std::uint32_t>& pixels, int width, int height);
