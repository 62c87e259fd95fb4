target_link_libraries(${target} PUBLIC qz_MFC qz_Raster qz_Strings qz_WindowSkin)
