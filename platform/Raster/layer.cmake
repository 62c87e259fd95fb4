target_link_libraries(${target} PUBLIC qz_Skia qz_Win32)
