// An active document whose data context holds the drawing-profile list, an
// application with a preset manager, and preset files written to the
// user's drawing-profile folder.
#pragma once

#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZApp/AppManagers.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/DataContext.h"
#include "services/Presets/DrawPresetManager.h"
#include "services/Presets/PresetFile.h"
#include "snapping/DrawingProfile/DrawingProfileSource.h"
#include "Utilities/Archive.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

class ProfileTest : public ActiveViewTest {
protected:
    // The base class comes first because app and document are used right after it, and the presets
    // are created before a context exists that could hold the profile list.
    void SetUp() override {
        ActiveViewTest::SetUp();
        app->GetManagers().CreatePresets();
        frame = std::make_unique<Framework::DataContext>(L"frame", L"", nullptr);
        documentContext = frame->CreateChildDataContext(L"WQZDoc", L"sdiDoc");
        document->SetOwnDataContext(frame.get(), documentContext);
    }
    void TearDown() override {
        // The document lets go of both contexts before the frame is destroyed; in the other order
        // it would hold pointers to a dead frame while the base class tears down.
        document->SetOwnDataContext(nullptr, nullptr);
        frame.reset();
        ActiveViewTest::TearDown();
    }

    WDrawingProfileDS* List() {
        // Gives null when the source of that name has another type, so a test that depends on the
        // list should be ready for it.
        return dynamic_cast<WDrawingProfileDS*>(frame->GetOrCreateDataSource(L"WDrawingProfileDS")->GetDataSourceBase());
    }

    static QvoString PresetFolder() { return GetPresetKindFolder(kPresetDrawingProfile); }

    // Writes a preset of the angles (millionths) and scales as "<name>.pst".
    static QvoString WritePreset(const wchar_t* name, std::array<int32_t, 3> angles, std::array<double, 3> scales) {
        const QvoString folder = PresetFolder();
        SystemIO::Folder::Create(folder);
        const QvoString path = SystemIO::Path::Combine(folder, QvoString(name) + L".pst");
        CDrawingProfilePresetInfo info;
        info.SetAngles(angles);
        info.SetValues(scales);
        // The writer is a local, so it is gone by the time a caller opens the returned path.
        ArchiveCreator archive(path, kPresetOperationWrite);
        // A non-fatal check, since GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(archive.WriteObject(info));
        return path;
    }

    std::unique_ptr<Framework::DataContext> frame;
    IDataContext* documentContext = nullptr;
};
