// The statement writer of the macro recorder, as the document engine's
// application hands it out (`CDrawlibApp::GetMacroRecorder`). A statement is
// written between BeginStatement and EndStatement.
#pragma once

#include "Strings/QvoString.h"

class CDrawlibDoc;
struct CommittedChange;

class IDrawMacroRecorder {
public:
    virtual ~IDrawMacroRecorder() = default;

    virtual void BeginStatement() = 0;
    virtual void MethodName(const QvoString& name) = 0;
    virtual void BeginArgumentList() = 0;
    virtual void StringArgument(const QvoString& value) = 0;
    virtual void BoolArgument(bool value) = 0;
    virtual void VariableArgument(const QvoString& variable) = 0;
    // `variable` = `creator`() of the structure type `type`.
    virtual void CreateStructure(const QvoString& creator, const QvoString& variable, const QvoString& type) = 0;
    // `variable`.`member` = the string `value`.
    virtual void AssignMember(const QvoString& variable, const QvoString& member, const QvoString& value) = 0;
    virtual void EndStatement() = 0;

    // Parts of a statement that only some statements need; a recorder that
    // writes none of them leaves them out.
    // The statement's object ("ActiveDocument", "ActiveShape", a variable).
    virtual void ObjectReference(const QvoString& reference) { (void)reference; }
    virtual void MemberName(const QvoString& member) { (void)member; }
    virtual void LongArgument(long value) { (void)value; }
    // A value of an enumeration ("pxaFilter", 802).
    virtual void EnumArgument(const QvoString& type, long value) { (void)type, (void)value; }
    // The statement's result goes into `variable` of the type `type`.
    virtual void AssignResultTo(const QvoString& variable, const QvoString& type) { (void)variable, (void)type; }

    // The recorder's three notifications that follow a statement about a
    // document: the document is now the recording target, is active, and the
    // statement is complete.
    virtual void DocumentTargeted(CDrawlibDoc* document) = 0;
    virtual void DocumentActivated(CDrawlibDoc* document) = 0;
    virtual void StatementCompleted(CDrawlibDoc* document) = 0;

    // A step of the document's history was committed, undone or redone.
    virtual void ChangeCommitted(CDrawlibDoc* document, const CommittedChange& change) {
        (void)document, (void)change;
    }
};
