// The text attributes data source: Bold, Italic and Underline (0 or 1) of
// the edited text's selection. Reading gives the first selected character's
// (the one before the caret without a selection); setting changes every
// selected character as one undoable step. Without a selection, or while no
// text is edited, they read 0 and setting changes nothing.
#pragma once

#include <functional>

#include "Binding/DataSourceImpl.h"
#include "DocEngine/DrawText.h"

class WTxtAttributeDS : public DataSource<WTxtAttributeDS> {
public:
    WTxtAttributeDS();

    int GetBold();
    void SetBold(const int& on);
    int GetItalic();
    void SetItalic(const int& on);
    int GetUnderline();
    void SetUnderline(const int& on);
    // Font and Size (points) of the active document's text selection: the
    // edited text's selected characters, else every selected text object.
    QvoString GetFont();
    void SetFont(const QvoString& font);
    double GetSize();
    void SetSize(const double& points);
    // Columns and the gutter between them (points) of the paragraph frame
    // edited on screen, else of the selected paragraph texts (read from the
    // first); 0 without one. Setting changes them all as one step.
    int GetColumns();
    void SetColumns(const int& columns);
    double GetGutter();
    void SetGutter(const double& points);

private:
    void BuildTable();
    static int Read(bool (*of)(const CharAttributes&));
    void Apply(const std::function<void(CharAttributes&)>& change);
    void Changed() { NotifyPropertyChanged(L"Bold,Italic,Underline,Font,Size,Columns,Gutter"); }
};
