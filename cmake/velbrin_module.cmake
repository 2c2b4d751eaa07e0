# velbrin_module(NAME DEPS... [SKIP FILES...]): a static library of every .cpp in the calling
# folder but the SKIP ones (another platform's backend).
#
# A module sees only its own headers and those of the modules it links: its include folder holds
# one link, engine/<folder>, to its own sources, and linking a module hands on that folder. So an
# include of a module it does not link ("engine/physics/..." from core) fails to compile.
function(velbrin_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SKIP")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(skipped ${module_SKIP})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${skipped})
  endforeach()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(include_root ${CMAKE_BINARY_DIR}/module_include/${name})
  get_filename_component(parent ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  if(NOT sources)
    add_library(${name} INTERFACE)  # a module being written has no sources yet
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${module_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${module_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY VELBRIN_MODULES ${name})
endfunction()

# velbrin_test_suite(NAME DEPS...): one GoogleTest executable of every .cpp in the calling folder.
function(velbrin_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a suite being written has no sources yet
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} velbrin_test_support GTest::gtest GTest::gtest_main)
  # Test names carry the suite name, so `ctest -R tests_<module>` runs one suite.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "VELBRIN_CONTENT=${CMAKE_SOURCE_DIR}/content")
endfunction()
