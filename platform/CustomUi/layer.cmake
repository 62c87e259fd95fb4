target_link_libraries(${target} PUBLIC qz_Colour qz_Framework qz_Utilities)
