# velbrin_module(NAME DEPS... [SKIP FILES...]): a static library of every .cpp in the calling
# folder but the SKIP ones (another platform's backend).
function(velbrin_module name)
  cmake_parse_arguments(PARSE_ARGV 1 module "" "" "SKIP")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(skipped ${module_SKIP})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${skipped})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)  # a module being written has no sources yet
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${module_UNPARSED_ARGUMENTS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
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
