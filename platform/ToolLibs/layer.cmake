target_link_libraries(${target} PUBLIC qz_Tools qz_Utilities qz_Win32)
