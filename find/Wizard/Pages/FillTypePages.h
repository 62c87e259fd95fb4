// The fountain, two-colour, bitmap, vector, texture and PostScript fill
// criteria pages: any fill of the kind, or one with the properties of the
// kind's sample fill in the search record.
#pragma once

#include "find/Criteria/FindInfoGroups.h"
#include "find/Wizard/CriteriaPage.h"

template <typename T, int FillKind, int Slot>
class FillTypePageDS : public DirectPageDS<T> {
public:
    FillTypePageDS() {
        this->AddPostConstructCallback([this] { BuildTable(); });
    }
    std::uint32_t* State();
    int GetSpecific();
    void SetSpecific(const int& value);
    // Edits the kind's sample fill in the fill-properties dialog.
    void OnSelectProperties();

protected:
    QvoString EnabledNotice() const override { return L"PageEnabled,Specific"; }

private:
    void BuildTable();
};

class WFountainFillPageDS
    : public FillTypePageDS<WFountainFillPageDS, FindCriteria::FillKinds::Fountain, FindCriteria::FountainSlot> {};
class W2ColorFillPageDS
    : public FillTypePageDS<W2ColorFillPageDS, FindCriteria::FillKinds::TwoColorPattern, FindCriteria::TwoColorSlot> {};
class WBitmapFillPageDS
    : public FillTypePageDS<WBitmapFillPageDS, FindCriteria::FillKinds::BitmapPattern, FindCriteria::BitmapPatternSlot> {};
class WVectorFillPageDS
    : public FillTypePageDS<WVectorFillPageDS, FindCriteria::FillKinds::VectorPattern, FindCriteria::VectorPatternSlot> {};
class WTextureFillPageDS
    : public FillTypePageDS<WTextureFillPageDS, FindCriteria::FillKinds::Texture, FindCriteria::TextureSlot> {};
class WPostScriptFillPageDS
    : public FillTypePageDS<WPostScriptFillPageDS, FindCriteria::FillKinds::PostScript, FindCriteria::PostScriptSlot> {};
