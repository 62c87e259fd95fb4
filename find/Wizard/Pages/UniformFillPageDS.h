// The uniform fill criteria page: any uniform fill, or one of a chosen
// colour and overprint setting.
#pragma once

#include <memory>

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "Framework/ImageList.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class UniformFillPageDS : public DirectPageDS<UniformFillPageDS> {
public:
    UniformFillPageDS();
    std::uint32_t* State();
    void UpdateState() override;

    int GetUniformColorFillCheck();
    void SetUniformColorFillCheck(const int& value);
    int GetOverprintFillCheck();
    void SetOverprintFillCheck(const int& value);
    Framework::ImageList GetSpecUniformColorsList() { return m_swatches; }
    WXmlNode GetSpecUniformColorItem();
    QvoUtils::Any GetActiveUniformFillColor();
    // A value that is no colour fails with the holder's bad-cast error.
    void SetActiveUniformFillColor(const QvoUtils::Any& value);
    WXmlNode GetOverprintFillColorItem();
    void SetOverprintFillColorItem(const WXmlNode& node);
    WXmlNode GetOverprintFillColorItems() { return m_choices.Clone(true); }
    // Clears both checks and the overprint choice; the colour stays.
    void onResetFindUniformFill();
    // The colour's picker; null when it could not be made.
    colorUI::IColorSelector* GetPicker() { return m_picker.GetSelector(); }

private:
    void BuildTable();

    WXmlDoc m_document;
    WXmlNode m_choices;
    Framework::ImageList m_swatches;
    // What the user picks in it becomes the colour compared.
    ColorUIContextHolder m_picker;
};
