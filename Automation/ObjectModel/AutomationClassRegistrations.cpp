// The creatable classes of the object model, made known to the automation
// library's class factory at load time, in this order. Each class is added
// twice: once with the class-information loader and a lock callback, once
// with the dispatch-interface loader and none. Nothing is removed at exit.
#include "AutomationBase/ClassFactory.h"
#include "Automation/ObjectModel/ObjectCreators.h"
#include "Automation/ObjectModel/coQZApplication.h"
#include "AutomationBase/TypeLibLoader.h"
#include "COM/ClassFactoryImpl.h"
#include "Automation/ObjectModel/coQZColor.h"
#include "Automation/ObjectModel/coQZShapeRange.h"
#include "Automation/ObjectModel/coQZSnapPoint.h"
#include "Automation/ObjectModel/coQZStructFontProperties.h"
#include "Automation/ObjectModel/coQZStructAlignProperties.h"
#include "Automation/ObjectModel/coQZStructSpaceProperties.h"
#include "Automation/ObjectModel/coQZStructHyphenationSettings.h"
#include "Automation/ObjectModel/coQZStructSaveAsOptions.h"
#include "Automation/ObjectModel/coQZStructExportOptions.h"
#include "Automation/ObjectModel/coQZStructImportOptions.h"
#include "Automation/ObjectModel/coQZStructPaletteOptions.h"
#include "Automation/ObjectModel/coQZNodeRange.h"
#include "Automation/ObjectModel/coQZSegmentRange.h"
#include "Automation/ObjectModel/coQZPatternCanvas.h"
#include "Automation/ObjectModel/coQZCurve.h"
#include "Automation/ObjectModel/coQZOutlineStyle.h"
#include "Automation/ObjectModel/coQZRect.h"
#include "Automation/ObjectModel/coQZStructOpenOptions.h"
#include "Automation/ObjectModel/coQZStructCreateOptions.h"
#include "Automation/ObjectModel/coQZStructPasteOptions.h"
#include "Automation/ObjectModel/coQZOnScreenCurve.h"
#include "Automation/ObjectModel/coQZOnScreenHandle.h"
#include "Automation/ObjectModel/coQZOnScreenText.h"
#include "Automation/ObjectModel/coQZCommentAuthor.h"
#include "Automation/ObjectModel/coQZDocumentMarkup.h"
#include "Automation/ObjectModel/coQZComments.h"
#include "Automation/ObjectModel/coQZPageMarkup.h"
#include "Automation/ObjectModel/coQZTransformMatrix.h"
#include "Automation/ObjectModel/coQZPoint.h"
#include "Automation/ObjectModel/coQZVector.h"
#include "Automation/ObjectModel/coQZPointRange.h"
#include "Automation/ObjectModel/coQZComment.h"
#include "Automation/ObjectModel/coQZCommentThread.h"
#include "Automation/ObjectModel/coQZCommentThreads.h"
#include "Automation/ObjectModel/coQZCommentAnnotation.h"
#include "Automation/ObjectModel/coQZCommentTarget.h"

namespace {

// One row of the registration table. It holds a name and two function addresses, so building the
// table creates neither objects nor class factories. The constructor below hands the three values
// on unchanged.
struct CreatableClass {
    // Points at a wide string literal, which lives as long as the program, so the pointer stays
    // valid however long it is held.
    const wchar_t* name;
    QvoAutomation::ObjectCreator objectCreator;
    QvoAutomation::ClassFactoryCreator factoryCreator;
};

// Ignores its argument, so a lock or unlock request that arrives here changes nothing. It serves
// as the non-null callback that sets the first registration of a class apart from the second.
void NoLock(bool) {}

// The order of the rows is the order of registration. Application is the exception among them: it
// has a creator of its own and the factory class CComQZAppClassFactory, while the other rows pair
// CreateNonAggregated for their class with the plain CComClassFactory. A new class needs its
// header included and a row here, and the loop below then picks it up without further change. The
// names are all different, and a new one should keep to that, since the name is what the two
// entries of a class are added under.
const CreatableClass s_classes[] = {
    {L"Application", &coQZApplication::CreateInstance, &CreateClassFactory<CComQZAppClassFactory>},
    {L"Color", &AutomationCreators::CreateNonAggregated<coQZColor>, &CreateClassFactory<CComClassFactory>},
    {L"ShapeRange", &AutomationCreators::CreateNonAggregated<coQZShapeRange>, &CreateClassFactory<CComClassFactory>},
    {L"SnapPoint", &AutomationCreators::CreateNonAggregated<coQZSnapPoint>, &CreateClassFactory<CComClassFactory>},
    {L"StructFontProperties", &AutomationCreators::CreateNonAggregated<coQZStructFontProperties>, &CreateClassFactory<CComClassFactory>},
    {L"StructAlignProperties", &AutomationCreators::CreateNonAggregated<coQZStructAlignProperties>, &CreateClassFactory<CComClassFactory>},
    {L"StructSpaceProperties", &AutomationCreators::CreateNonAggregated<coQZStructSpaceProperties>, &CreateClassFactory<CComClassFactory>},
    {L"StructHyphenationSettings", &AutomationCreators::CreateNonAggregated<coQZStructHyphenationSettings>, &CreateClassFactory<CComClassFactory>},
    {L"StructSaveAsOptions", &AutomationCreators::CreateNonAggregated<coQZStructSaveAsOptions>, &CreateClassFactory<CComClassFactory>},
    {L"StructExportOptions", &AutomationCreators::CreateNonAggregated<coQZStructExportOptions>, &CreateClassFactory<CComClassFactory>},
    {L"StructImportOptions", &AutomationCreators::CreateNonAggregated<coQZStructImportOptions>, &CreateClassFactory<CComClassFactory>},
    {L"StructPaletteOptions", &AutomationCreators::CreateNonAggregated<coQZStructPaletteOptions>, &CreateClassFactory<CComClassFactory>},
    {L"NodeRange", &AutomationCreators::CreateNonAggregated<coQZNodeRange>, &CreateClassFactory<CComClassFactory>},
    {L"SegmentRange", &AutomationCreators::CreateNonAggregated<coQZSegmentRange>, &CreateClassFactory<CComClassFactory>},
    {L"PatternCanvas", &AutomationCreators::CreateNonAggregated<coQZPatternCanvas>, &CreateClassFactory<CComClassFactory>},
    {L"Curve", &AutomationCreators::CreateNonAggregated<coQZCurve>, &CreateClassFactory<CComClassFactory>},
    {L"OutlineStyle", &AutomationCreators::CreateNonAggregated<coQZOutlineStyle>, &CreateClassFactory<CComClassFactory>},
    {L"Rect", &AutomationCreators::CreateNonAggregated<coQZRect>, &CreateClassFactory<CComClassFactory>},
    {L"StructOpenOptions", &AutomationCreators::CreateNonAggregated<coQZStructOpenOptions>, &CreateClassFactory<CComClassFactory>},
    {L"StructCreateOptions", &AutomationCreators::CreateNonAggregated<coQZStructCreateOptions>, &CreateClassFactory<CComClassFactory>},
    {L"StructPasteOptions", &AutomationCreators::CreateNonAggregated<coQZStructPasteOptions>, &CreateClassFactory<CComClassFactory>},
    {L"OnScreenCurve", &AutomationCreators::CreateNonAggregated<coQZOnScreenCurve>, &CreateClassFactory<CComClassFactory>},
    {L"OnScreenHandle", &AutomationCreators::CreateNonAggregated<coQZOnScreenHandle>, &CreateClassFactory<CComClassFactory>},
    {L"OnScreenText", &AutomationCreators::CreateNonAggregated<coQZOnScreenText>, &CreateClassFactory<CComClassFactory>},
    {L"CommentAuthor", &AutomationCreators::CreateNonAggregated<coQZCommentAuthor>, &CreateClassFactory<CComClassFactory>},
    {L"DocumentMarkup", &AutomationCreators::CreateNonAggregated<coQZDocumentMarkup>, &CreateClassFactory<CComClassFactory>},
    {L"Comments", &AutomationCreators::CreateNonAggregated<coQZComments>, &CreateClassFactory<CComClassFactory>},
    {L"PageMarkup", &AutomationCreators::CreateNonAggregated<coQZPageMarkup>, &CreateClassFactory<CComClassFactory>},
    {L"TransformMatrix", &AutomationCreators::CreateNonAggregated<coQZTransformMatrix>, &CreateClassFactory<CComClassFactory>},
    {L"Point", &AutomationCreators::CreateNonAggregated<coQZPoint>, &CreateClassFactory<CComClassFactory>},
    {L"Vector", &AutomationCreators::CreateNonAggregated<coQZVector>, &CreateClassFactory<CComClassFactory>},
    {L"PointRange", &AutomationCreators::CreateNonAggregated<coQZPointRange>, &CreateClassFactory<CComClassFactory>},
    {L"Comment", &AutomationCreators::CreateNonAggregated<coQZComment>, &CreateClassFactory<CComClassFactory>},
    {L"CommentThread", &AutomationCreators::CreateNonAggregated<coQZCommentThread>, &CreateClassFactory<CComClassFactory>},
    {L"CommentThreads", &AutomationCreators::CreateNonAggregated<coQZCommentThreads>, &CreateClassFactory<CComClassFactory>},
    {L"CommentAnnotation", &AutomationCreators::CreateNonAggregated<coQZCommentAnnotation>, &CreateClassFactory<CComClassFactory>},
    {L"CommentTarget", &AutomationCreators::CreateNonAggregated<coQZCommentTarget>, &CreateClassFactory<CComClassFactory>},
};

// Exists for the side effect of its constructor and holds no data. The work sits in a constructor
// because that is the way to run code at load time without a call from elsewhere. An exception
// leaving it would end the program, since nothing can catch it during static initialisation.
struct AutomationClassRegistration {
    AutomationClassRegistration() {
        // This runs during static initialisation, where the language fixes no order between source
        // files. Code added here should therefore rely on nothing but this file's own table and
        // what GetInst returns, not on global objects defined in other files.
        QvoAutomation::ClassFactory& factory = QvoAutomation::ClassFactory::GetInst();
        // Both entries of a class are added before the next class is reached, so the sequence is
        // Application, Application, Color, Color and so on. The 37 rows make 74 calls.
        for (const CreatableClass& c : s_classes) {
            // GetCoclassId is passed as an address and not called, so this loop looks up no class
            // id itself. The template argument 1 selects the loader that goes with the lock
            // callback.
            factory.AddClassInfo(c.name, &QvoComponent::CAppTypeLibLoader<1>::GetCoclassId, c.factoryCreator,
                                 c.objectCreator, &NoLock);
            // Differs from the call above in the loader and the null callback alone. The name and
            // both creators have to stay the same in the two calls, or one class name would lead
            // to differently made objects depending on the entry used.
            factory.AddClassInfo(c.name, &QvoComponent::CAppTypeLibLoader<0>::GetCoclassId, c.factoryCreator,
                                 c.objectCreator, nullptr);
        }
    }
};
// Defining this object is what triggers the registration; nothing refers to it by name. It must
// stay below s_classes, because objects in one source file are initialised from top to bottom and
// the constructor reads the table. As the name is local to this file, a linker taking the file
// from a static library could leave it out, and the classes would then not be registered.
const AutomationClassRegistration s_registration;

}  // namespace
