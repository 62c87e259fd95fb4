target_link_libraries(${target} PUBLIC qz_Strings)
