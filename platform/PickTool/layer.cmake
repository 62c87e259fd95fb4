# The pick tool's feedback objects are transient objects over the document's objects.
target_link_libraries(${target} PUBLIC qz_DocEngine qz_ToolBase qz_Tools qz_TransientDraw)
