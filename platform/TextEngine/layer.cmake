target_link_libraries(${target} PUBLIC qz_DocEngine qz_Math qz_Strings)
