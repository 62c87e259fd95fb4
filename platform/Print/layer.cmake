target_link_libraries(${target} PUBLIC qz_DocEngine qz_Filter qz_Framework qz_Math qz_Strings qz_Utilities)
