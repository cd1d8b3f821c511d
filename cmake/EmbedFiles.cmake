# cmake -DOUTPUT=file.cpp -DINPUTS=a|b|c -P EmbedFiles.cmake
#
# Writes a C++ file that defines `Vantor::BuiltinShaderFiles()`: each input's file name and
# text, so that the library carries its resources inside it.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(text "// Made by cmake/EmbedFiles.cmake from resources/shaders; do not edit.\n")
string(APPEND text "#include \"engine/gfx/BuiltinShaders.h\"\n\nnamespace Vantor {\n\n")
string(APPEND text "namespace {\nconst EmbeddedFile kFiles[] = {\n")
foreach(input IN LISTS INPUTS)
    get_filename_component(name ${input} NAME)
    file(READ ${input} content)
    string(APPEND text "    {\"${name}\", R\"vantor_embedded(${content})vantor_embedded\"},\n")
endforeach()
string(APPEND text "};\n} // namespace\n\n")
string(APPEND text "std::span<const EmbeddedFile> BuiltinShaderFiles() {\n    return kFiles;\n}\n\n")
string(APPEND text "} // namespace Vantor\n")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
