// The data sources of the colour docker and the palette manager.
// Their tables are filled as their subsystems are built.
#pragma once

#include "Binding/DataSourceImpl.h"

class ColorDockerDS : public DataSource<ColorDockerDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"ColorDockerDS"; }
};
class PaletteManagerDockerDS : public DataSource<PaletteManagerDockerDS> {};
