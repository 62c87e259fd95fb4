target_link_libraries(${target} PUBLIC qz_Colour qz_Framework qz_Utilities)
# The palette manager reads and writes palette files chosen in the file
# dialogs and announces its changes through the data source that binds it;
# the eyedropper reads window snapshots.
target_link_libraries(${target} PUBLIC qz_Binding qz_UtilUi qz_Win32 qz_Xml)
