target_link_libraries(${target} PUBLIC qz_Binding qz_DocEngine qz_Filter qz_Framework qz_Preferences qz_Strings qz_Styles qz_Utilities qz_Win32)
