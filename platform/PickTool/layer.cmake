# The pick tool's feedback objects are transient objects over the document's objects.
target_link_libraries(${target} PUBLIC qz_TransientDraw qz_Tools qz_DocEngine)
