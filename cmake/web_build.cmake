# The web build (Emscripten). Its libraries come from scripts/build-web-deps.sh as static builds,
# whose CMake packages name their targets <name>-static; the engine links the plain names.
find_package(SDL2 REQUIRED GLOBAL)
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  find_package(${lib} REQUIRED GLOBAL)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
add_compile_options(-Wno-deprecated-experimental-coroutine)  # the std::experimental coroutines above
# The engine catches what its parsers throw (a malformed file is logged, not fatal); Emscripten
# leaves catching out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Emscripten's JavaScript optimiser needs Debian's node-acorn, which node finds only through
# NODE_PATH: every link sets it, so a plain `cmake --build` of this folder links too.
set(velbrin_node_path "$ENV{NODE_PATH}")
if(NOT velbrin_node_path)
  set(velbrin_node_path /usr/share/nodejs)
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${velbrin_node_path})
