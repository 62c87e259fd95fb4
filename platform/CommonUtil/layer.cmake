target_link_libraries(${target} PUBLIC qz_Math qz_ResourceLib qz_Strings qz_Utilities qz_Win32)
