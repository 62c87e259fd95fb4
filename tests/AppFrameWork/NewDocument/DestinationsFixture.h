// A destinations file in a fresh QZCORE_HOME, and helpers to read it back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "AppFrameWork/NewDocument/DocDestinations.h"
#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZApp/TempHome.h"

// A user preset whose name and GUID carry quotes, a shipped preset, an
// entry with id 1 (never taken), a second entry of the same GUID, a preview
// of "Draft", an attribute and an element this version does not know.
inline const char* const kDestinationsXml = R"(<?xml version="1.0"?>
<content>
  <destinations>
    <destination id="-1" guid="it's-&quot;mine&quot;" name="Bob's &quot;Poster&quot;" width="5080000" height="2540000"
                 unit="1" colorMode="RGB" dpi="150" numberOfPages="3" preview="Draft" renderingIntent="saturation"
                 scale="2.5" future="kept">
      <preferred><size id="3"/><size id="-1"/><size id="6"/></preferred>
    </destination>
    <destination id="2" guid="shipped-1" name="ignored" width="0" height="0" unit="0" preview="Simple Wireframe">
      <preferred system="metric"><size id="6"/></preferred>
      <preferred system="imperial"><size id="2"/></preferred>
    </destination>
    <destination id="1" guid="e2107ebc-f588-46a2-4c90-68db9cbcc70b" name="from file" width="1"/>
    <destination id="-1" guid="it's-&quot;mine&quot;" name="second of the same guid"/>
    <destination id="-1" guid="bad-numbers" name="Bad" dpi="abc" numberOfPages="0" width="12x"/>
  </destinations>
  <mrulist><destination guid="shipped-1"/><destination guid="it's-&quot;mine&quot;"/></mrulist>
  <last guid="shipped-1"/>
  <locales><locale geoid="DE">imperial</locale></locales>
  <extra note="kept too"/>
</content>
)";

class DestinationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = DocDestinations::DefaultPath();
        defaultPreset = WNewDocumentDataSource::MakeDefaultPreset();
    }
    void Write(const std::string& text) const {
        std::ofstream out(path.ToUtf8(), std::ios::binary);
        out << text;
    }
    std::string Read() const {
        std::ifstream in(path.ToUtf8(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempHome home;
    QvoString path;
    DocumentPresetRecord defaultPreset;
};
