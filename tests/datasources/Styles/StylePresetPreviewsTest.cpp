/*
 * Renders previews for a list of preset records against a new document and checks single pixels,
 * the emptied record list and the blank picture for a preset that does not exist.
 */
#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "Styles/StylePresets.h"
#include "datasources/Styles/StylePresetPreviews.h"

TEST(StylePresetPreviews, EachPresetIsDrawnInsideAWhiteMarginAndTheRecordsGo) {
    CDrawlibDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    Styles::Style preset(Styles::StyleCategoryName, L"Red");
    preset.GetSubstyle(Styles::FillStyleCategoryName, true)->SetProperty(Styles::Fill_Color, L"FF0000");
    Styles::StylePresetManager::GetInstance().SetPreset(L"Graphic", preset);

    std::vector<StylePresetRecord> records{{L"Red", L"1"}, {L"Missing", L"2"}};
    const auto previews = RenderPresetPreviews(document, records, L"Graphic");
    EXPECT_TRUE(records.empty());
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[0].text, L"Red");
    EXPECT_EQ(previews[1].itemData, L"2");
    // Pixels are stored row by row: in a picture 200 wide, the centre (100, 50) is at 50 * 200 +
    // 100 = 10100.
    auto at = [](const StylePresetPreview& p, int x, int y) { return p.pixels[size_t(y) * StylePresetPreview::kWidth + x]; };
    for (const auto& preview : previews) ASSERT_EQ(preview.pixels.size(), size_t(200 * 100));
    EXPECT_EQ(at(previews[0], 100, 50), 0xFFFF0000u);
    EXPECT_EQ(at(previews[0], 5, 5), 0xFFFFFFFFu) << "the margin";
    EXPECT_EQ(at(previews[0], 195, 95), 0xFFFFFFFFu);
    EXPECT_EQ(at(previews[1], 100, 50), 0xFFFFFFFFu) << "no such preset";

    std::vector<StylePresetRecord> none;
    EXPECT_TRUE(RenderPresetPreviews(document, none, L"Graphic").empty());
    // The preset manager is shared, so the preset is removed for the sake of other tests.
    Styles::StylePresetManager::GetInstance().RemovePreset(L"Graphic", L"Red");
}
