target_link_libraries(${target} PUBLIC qz_DocEngine qz_Filter qz_Strings qz_Utilities)
