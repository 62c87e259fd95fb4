target_link_libraries(${target} PUBLIC qz_Config qz_Strings qz_Utilities)
