// The names "WDocCommandsDS" answers, one entry a name in registration
// order: a command, or a property with its value type, getter and setter
// (none: read-only).
#pragma once

#include <span>

#include "AppFrameWork/DocCommands/DocCommandSources.h"

struct DocCommandEntry {
    enum class Kind { Command, Int, UInt, String, Xml, List, ListItem };
    using D = WDocCommandsDS;

    const wchar_t* name;
    Kind kind;
    void (D::*command)() = nullptr;
    int (D::*getInt)() = nullptr;
    void (D::*putInt)(const int&) = nullptr;
    unsigned (D::*getUInt)() = nullptr;
    void (D::*putUInt)(const unsigned&) = nullptr;
    QvoString (D::*getString)() = nullptr;
    void (D::*putString)(const QvoString&) = nullptr;
    WXmlNode (D::*getXml)() = nullptr;
    void (D::*putXml)(const WXmlNode&) = nullptr;
    WCmnUI_List (D::*getList)() = nullptr;
    WCmnUI_ListItem (D::*getListItem)() = nullptr;
    void (D::*putListItem)(const WCmnUI_ListItem&) = nullptr;

    bool IsWritable() const {
        return putInt || putUInt || putString || putXml || putListItem;
    }
};

std::span<const DocCommandEntry> DocCommandTable();
// Enters every name of the table into the data source's reflection table.
void RegisterDocCommandTable(WDocCommandsDS& source);
