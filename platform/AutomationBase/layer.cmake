target_link_libraries(${target} PUBLIC qz_COM qz_Strings)
