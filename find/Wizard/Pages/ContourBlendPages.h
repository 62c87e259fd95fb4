// The contour and blend criteria pages: four checked properties each
// (contour direction, offset, steps, colour direction; blend steps,
// rotation, path, colour direction) with their values and choice lists.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class ContourPageDS : public DirectPageDS<ContourPageDS> {
public:
    ContourPageDS();
    std::uint32_t* State();
    void UpdateState() override;
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_styles, m_units, m_rainbow;
};

class BlendPageDS : public DirectPageDS<BlendPageDS> {
public:
    BlendPageDS();
    std::uint32_t* State();
    void UpdateState() override;
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_paths, m_rainbow;
};
