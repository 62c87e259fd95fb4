target_link_libraries(${target} PUBLIC qz_Colour qz_DocEngine qz_Raster qz_Styles qz_Utilities qz_Win32)
