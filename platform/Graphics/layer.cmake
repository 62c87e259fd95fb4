target_link_libraries(${target} PUBLIC qz_Colour qz_Math qz_Raster qz_Utilities qz_Win32)
