target_link_libraries(${target} PUBLIC qz_Colour qz_Controls qz_Strings qz_Utilities)
