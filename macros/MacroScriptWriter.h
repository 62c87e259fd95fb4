// The macro recorder's script writer as the document code uses it: the
// statements of a recorded macro are handed over as calls, in order; the
// script language's text of each statement is the recorder's.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

class CDrawlibDoc;

namespace MacroRecorder {

class IMacroScriptWriter {
public:
    virtual ~IMacroScriptWriter() = default;

    // `variable` = `creator`() of the structure type `type`.
    virtual void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) = 0;
    // A block of member assignments on an object (a variable, or a member of
    // the enclosing block's object); blocks nest.
    virtual void BeginWithBlock(const QvoString& object) = 0;
    virtual void EndWithBlock() = 0;
    virtual void AssignInteger(const QvoString& member, std::int64_t value) = 0;
    virtual void AssignBoolean(const QvoString& member, bool value) = 0;
    virtual void AssignString(const QvoString& member, const QvoString& value) = 0;
    // A value of a named enumeration ("pxaImportMode").
    virtual void AssignEnumeration(const QvoString& member, const QvoString& enumeration, std::int64_t value) = 0;

    // A call statement: its target, optionally its result assigned to a
    // variable of a type, the method and its arguments.
    virtual void BeginStatement() = 0;
    // The statement's target: the document's active layer.
    virtual void TargetActiveLayer(CDrawlibDoc* document) = 0;
    virtual void TargetVariable(const QvoString& variable) = 0;
    virtual void AssignResultTo(const QvoString& variable, const QvoString& type) = 0;
    virtual void MethodName(const QvoString& name) = 0;
    virtual void StringArgument(const QvoString& value) = 0;
    virtual void IntegerArgument(std::int64_t value) = 0;
    virtual void EnumerationArgument(const QvoString& enumeration, std::int64_t value) = 0;
    virtual void VariableArgument(const QvoString& variable) = 0;
    // An argument left out (its default applies).
    virtual void EmptyArgument() = 0;
    virtual void EndStatement() = 0;

    // Binds the recorder's current object of that name ("ActiveShape") to a
    // node (its 64-bit value); answers the recorder's result.
    virtual long BindCurrentObject(const QvoString& name, std::uint64_t node) = 0;
};

// The writer of the recording in progress; null when nothing records.
IMacroScriptWriter* GetActiveScriptWriter();
// The macro host sets it when recording starts and clears it when it ends.
void SetActiveScriptWriter(IMacroScriptWriter* writer);

}  // namespace MacroRecorder
