target_link_libraries(${target} PUBLIC qz_MFC qz_Raster qz_Strings qz_Win32 qz_WindowSkin)
