# The machine announces state changes through the application event hub.
target_link_libraries(${target} PUBLIC qz_Framework)
target_link_libraries(${target} PUBLIC qz_DocEngine)
