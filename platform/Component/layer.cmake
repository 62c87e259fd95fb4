target_link_libraries(${target} PUBLIC qz_Framework qz_Strings qz_Utilities qz_Win32)
