# Writes a C++ source that carries text files as strings, so the program needs no files beside
# it. Run as: cmake -DOUTPUT=out.cpp -DNAMESPACE=ostrel "-DFILES=name=path;..." -P embed_text.cmake
# Each file becomes `extern const std::string_view name;` in that namespace.
string(REPLACE "|" ";" FILES "${FILES}")
set(body "// Generated from resources/ by cmake/embed_text.cmake; do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
foreach(entry ${FILES})
  string(REGEX MATCH "^[^=]+" name "${entry}")
  string(REGEX REPLACE "^[^=]+=" "" path "${entry}")
  file(READ "${path}" text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n\"\n\"" text "${text}")
  string(APPEND body "extern const std::string_view ${name};\nconst std::string_view ${name} =\n\"${text}\";\n\n")
endforeach()
string(APPEND body "}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
