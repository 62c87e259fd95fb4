target_link_libraries(${target} PUBLIC qz_Math qz_Raster qz_Skia qz_Win32)
