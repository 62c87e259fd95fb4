// The extrude criteria page: depth, style, lighting, vanishing point and
// rotation, and bevel of an extrusion, each with its check.
#pragma once

#include "Xml/WXmlDoc.h"
#include "find/Wizard/CriteriaPage.h"

class VectorExtrudePageDS : public DirectPageDS<VectorExtrudePageDS> {
public:
    VectorExtrudePageDS();
    std::uint32_t* State();
    void UpdateState() override;
    // Clears the five checks; the choices and the depth stay.
    void OnReset();

private:
    void BuildTable();
    WXmlDoc m_document;
    WXmlNode m_styles, m_lighting, m_vanishing, m_bevel;
};
