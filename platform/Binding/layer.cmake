target_link_libraries(${target} PUBLIC qz_Colour qz_Strings qz_Utilities qz_Win32 qz_Xml)
