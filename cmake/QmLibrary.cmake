# CMake 3.25's moc step reruns only when a list file it read changed, not when the glob found a new
# header: an old build folder then failed to link a new Q_OBJECT class. The glob's result goes into
# a list file of its own, rewritten only when it changes, so a new or removed file reruns moc.
macro(_qm_autogen_follows name sources)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake CONTENT "# ${sources}\n")
  include(${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.cmake)
endmacro()

# Each source folder is one library whose files are picked up by glob, so adding a
# file never means touching a shared list.
function(qm_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  # A program's entry (main.cpp, or a build tool's *_main.cpp) is not part of the library.
  list(FILTER _src EXCLUDE REGEX "(/|_)main\\.cpp$")
  _qm_autogen_follows(${name} "${_src}")
  set(_cpp ${_src})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${name} STATIC ${_src})
    # Headers are named from the root ("model/records.h"), so the compiler would accept an include
    # of any folder: tests/layers checks every include and link against ARCHITECTURE.md's table.
    # Every target names the root for its own sources; nothing is handed on through a link.
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test executable per folder under tests/, all its *.cpp files, registered case by case.
# GUI suites get a QApplication main; the others gtest's own.
function(qm_test_folder name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _src)
    return()
  endif()
  _qm_autogen_follows(${name} "${_src}")
  if(ARG_GUI)
    add_executable(${name} ${_src} ${PROJECT_SOURCE_DIR}/tests/support/gui_main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${_src})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QM_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QM_SETTINGS_BACKEND=memory")
endfunction()
