// The text attributes data source: Bold, Italic and Underline (0 or 1) of
// the edited text's selection. Reading gives the first selected character's
// (the one before the caret without a selection); setting changes every
// selected character as one undoable step. Without a selection, or while no
// text is edited, they read 0 and setting changes nothing.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "DocEngine/DrawText.h"

class WTxtAttributeDS : public DataSource<WTxtAttributeDS> {
public:
    WTxtAttributeDS();

    int GetBold() { return Read([](const CharAttributes& a) { return a.bold; }); }
    void SetBold(const int& on) {
        Apply([on](CharAttributes& a) { a.bold = on != 0; });
    }
    int GetItalic() { return Read([](const CharAttributes& a) { return a.italic; }); }
    void SetItalic(const int& on) {
        Apply([on](CharAttributes& a) { a.italic = on != 0; });
    }
    int GetUnderline() { return Read([](const CharAttributes& a) { return a.underline != CharAttributes::NoUnderline; }); }
    void SetUnderline(const int& on) {
        Apply([on](CharAttributes& a) { a.underline = on ? CharAttributes::SingleUnderline : CharAttributes::NoUnderline; });
    }

private:
    void BuildTable();
    static int Read(bool (*of)(const CharAttributes&));
    template <class Change>
    void Apply(Change change);
    void Changed() { NotifyPropertyChanged(L"Bold,Italic,Underline"); }
};
