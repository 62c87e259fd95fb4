target_link_libraries(${target} PUBLIC qz_Colour qz_Skia qz_Win32)
