set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Without these two settings ccache refuses every file that uses the precompiled header.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED)
# Each segment starts on its own page: this mold can otherwise start the read-only-after-relocation range a few
# bytes before the writable segment, when thread-local data falls at the end of a page, and such a program fails
# to start ("cannot apply additional memory protection after relocation").
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,-z,separate-loadable-segments)

# Thin archives only list their objects, so relinking after an edit copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Programs find their content beside their own folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content ${PROJECT_BINARY_DIR}/test_content SYMBOLIC)
# The content set the gallery lays over the game's own (--gallery).
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content_set ${PROJECT_BINARY_DIR}/content_set SYMBOLIC)
file(CREATE_LINK ${PROJECT_BINARY_DIR}/compile_commands.json ${PROJECT_SOURCE_DIR}/compile_commands.json SYMBOLIC)
