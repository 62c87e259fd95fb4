// The colour palette and colour model criteria pages, for fills and for
// outlines: colours chosen by the palette they come from or by the model
// they are given in, one check per palette or model.
#pragma once

#include <span>

#include "find/Wizard/CriteriaPage.h"

// Where a page keeps its choices in the search record.
struct ColorChoiceFields {
    std::uint32_t* state;
    std::uint32_t* prefix;  // the word before the flags; only cleared here
    std::uint32_t* flags;
};

// One property per palette or model: its name and its entry in the flags.
struct ColorChoice {
    const wchar_t* name;
    int entry;
};

template <typename T>
class ColorChoicePageDS : public DataSource<T>, public IPageHandler {
public:
    ColorChoicePageDS() {
        this->AddPostConstructCallback([this] { BuildTable(); });
    }
    bool IsEnabled() override { return *Fields().state != PageState::Off; }
    // On: particular when anything is chosen at that moment. Off: every
    // choice is forgotten.
    void SetEnabled(bool on) override;
    void UpdateState() override {}
    // Clears the prefix word and every choice; the state stays.
    void OnReset();

private:
    ColorChoiceFields Fields() { return T::Fields(); }
    void ClearChoices();
    void BuildTable();
};

class FillGeneralColorPalettePageDS : public ColorChoicePageDS<FillGeneralColorPalettePageDS> {
public:
    static ColorChoiceFields Fields();
    static std::span<const ColorChoice> Choices();
};
class OutlineGeneralColorPalettePageDS : public ColorChoicePageDS<OutlineGeneralColorPalettePageDS> {
public:
    static ColorChoiceFields Fields();
    static std::span<const ColorChoice> Choices();
};
class FillGeneralColorModelPageDS : public ColorChoicePageDS<FillGeneralColorModelPageDS> {
public:
    static ColorChoiceFields Fields();
    static std::span<const ColorChoice> Choices();
};
class OutlineGeneralColorModelPageDS : public ColorChoicePageDS<OutlineGeneralColorModelPageDS> {
public:
    static ColorChoiceFields Fields();
    static std::span<const ColorChoice> Choices();
};
