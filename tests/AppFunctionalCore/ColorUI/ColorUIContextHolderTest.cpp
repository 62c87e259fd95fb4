/*
 * Checks how a colour picked in a selector reaches a handler, and how long that link lasts. The
 * holder owns a selector and a connection; the selector raises its property signal on a pick, and
 * the signal calls the connected slots. A connection must be kept alive by its owner, because the
 * signal does not do so. Action handlers are a separate route, looked up by number and run by
 * InvokeAction.
 */
#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(ColorUIContextHolder, ShowsNoColourAndAnswersOneDataContext) {
    ColorUIContextHolder holder;
    // Fatal, because the next line goes through the pointer.
    ASSERT_NE(holder.GetSelector(), nullptr);
    EXPECT_EQ(holder.GetSelector()->GetColor().model, CLR_MODEL_NONE);
    ASSERT_NE(holder.GetDataContext(), nullptr);
    EXPECT_EQ(holder.GetDataContext(), holder.GetDataContext());
    EXPECT_FALSE(holder.IsConnected());
}

TEST(ColorUIContextHolder, APickedColourReachesTheHandlerWhileConnected) {
    ColorUIContextHolder holder;
    std::vector<CLR_COLORSPEC> heard;
    holder.Connect([&](colorUI::IColorSelector& selector, colorUI::Property property) {
        // Keeps colour changes alone, so other properties announced by the selector would not
        // disturb the count.
        if (property == colorUI::Property::Color) heard.push_back(selector.GetColor());
    });
    colorUI::IColorSelector& selector = *holder.GetSelector();
    // SetColor is silent and PickColor announces. A handler that sets the colour itself is thus
    // not called again by its own change.
    selector.SetColor(MakeRgbColorSpec(1, 2, 3));
    EXPECT_TRUE(heard.empty()) << "the program's own setting is not announced";
    selector.PickColor(MakeRgbColorSpec(255, 0, 0));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], MakeRgbColorSpec(255, 0, 0));
    EXPECT_EQ(selector.GetPropertyChangedSignal().CountSlots(), 1u);
    // The signal holds its slot weakly: once the connection goes, nothing hears.
    holder.SetConnection(nullptr);
    EXPECT_EQ(selector.GetPropertyChangedSignal().CountSlots(), 0u);
    selector.PickColor(MakeRgbColorSpec(0, 255, 0));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(ColorSelectorSignal, TheSlotAnswersTrueAndAnEmptyHandlerThrows) {
    colorUI::ColorSelectorPropertySignal signal;
    int calls = 0;
    const ColorSelectorSignal::Slot slot = ColorSelectorSignal::SlotAdaptor([&](colorUI::IColorSelector&, colorUI::Property) { ++calls; });
    ColorUIContextHolder holder;
    EXPECT_TRUE(slot(*holder.GetSelector(), colorUI::Property::Color));
    EXPECT_EQ(calls, 1);
    // Wrapping an empty handler succeeds; the exception comes when the slot is called, as with an
    // empty std::function.
    const ColorSelectorSignal::Slot empty = ColorSelectorSignal::SlotAdaptor(ColorSelectorSignal::Handler());
    EXPECT_THROW(empty(*holder.GetSelector(), colorUI::Property::Color), std::bad_function_call);
    // Connections made on one signal count there alone.
    ColorSelectorSignal::Connection first = ColorSelectorSignal::Connect(signal, [&](auto&, auto) { ++calls; });
    ColorSelectorSignal::Connection second = ColorSelectorSignal::Connect(signal, [&](auto&, auto) { calls += 10; });
    signal.Raise(*holder.GetSelector(), colorUI::Property::Color);
    // calls was 1 after the direct slot call, so one raise to both connections adds 1 + 10 and
    // gives 12. After second is released the next raise adds 1 and gives 13.
    EXPECT_EQ(calls, 12);
    second.reset();
    signal.Raise(*holder.GetSelector(), colorUI::Property::Color);
    EXPECT_EQ(calls, 13);
}

TEST(ColorSelectorHandlerMap, TheFirstPairOfACodeCountsAndTheSelectorRunsIt) {
    std::vector<int> ran;
    // Code 2 appears twice. The later pair is dropped, not merged or put in place of the first, so
    // the map has two entries and action 2 records 1. The lambdas refer to ran, which is declared
    // before the holder and so outlives it.
    ColorSelectorHandlerMap map{{2, [&] { ran.push_back(1); }}, {5, [&] { ran.push_back(5); }}, {2, [&] { ran.push_back(2); }}};
    EXPECT_EQ(map.size(), 2u);
    ColorUIContextHolder holder;
    holder.GetSelector()->SetActionHandlers(map);
    EXPECT_TRUE(holder.GetSelector()->InvokeAction(2));
    EXPECT_TRUE(holder.GetSelector()->InvokeAction(5));
    EXPECT_FALSE(holder.GetSelector()->InvokeAction(3)) << "no handler";
    EXPECT_EQ(ran, (std::vector<int>{1, 5}));
}

}  // namespace
