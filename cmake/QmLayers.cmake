# What tests/layers reads of CMake's target graph, written into <build>/layers/ when the build
# system is generated: one file per target of the program with its type, its folder and every
# library it links (wherever and however the link was written: it is read from the target, not the
# command), and one file with the imported libraries, their include folders and what they link.

# The targets of a kind (BUILDSYSTEM_TARGETS, IMPORTED_TARGETS) of `dir` and the folders below it.
function(_qm_targets_below dir kind out)
  get_property(_targets DIRECTORY ${dir} PROPERTY ${kind})
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    _qm_targets_below(${_sub} ${kind} _below)
    list(APPEND _targets ${_below})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(_qm_record_build_graph)
  set(_out ${PROJECT_BINARY_DIR}/layers)
  file(REMOVE_RECURSE ${_out}/targets)
  _qm_targets_below(${PROJECT_SOURCE_DIR} BUILDSYSTEM_TARGETS _targets)
  foreach(_t ${_targets})
    get_target_property(_type ${_t} TYPE)
    get_target_property(_dir ${_t} SOURCE_DIR)
    set(_links "")
    foreach(_p LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(_raw ${_t} ${_p})
      if(_raw)
        list(APPEND _links ${_raw})
      endif()
    endforeach()
    # A private link of a static library comes back in its interface as $<LINK_ONLY:...>, which
    # only a link line may evaluate; it names the same library.
    string(REPLACE "$<LINK_ONLY:" "$<1:" _links "${_links}")
    string(REPLACE ";" "\n" _links "${_links}")
    file(GENERATE OUTPUT ${_out}/targets/${_t}.txt CONTENT "${_t}\n${_type}\n${_dir}\n${_links}\n" TARGET ${_t})
  endforeach()

  # Headers of an imported library are told by its include folders; the compiler's own folders
  # (/usr/include) belong to no library.
  set(_text "implicit\t${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}\n")
  _qm_targets_below(${PROJECT_SOURCE_DIR} IMPORTED_TARGETS _imported)
  list(REMOVE_DUPLICATES _imported)
  foreach(_t ${_imported})
    get_target_property(_includes ${_t} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(_links ${_t} INTERFACE_LINK_LIBRARIES)
    string(APPEND _text "imported\t${_t}\t${_includes}\t${_links}\n")
  endforeach()
  file(WRITE ${_out}/imported.txt "${_text}")
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _qm_record_build_graph)

# `target` is built after every target outside tests/ and bench/, so that the compiler has
# recorded the includes of every object of the program before it runs.
function(qm_build_program_before target)
  # A deferred call reads its arguments when it runs, so the name is spelled into it now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _qm_build_program_before [[${target}]])")
endfunction()

function(_qm_build_program_before target)
  _qm_targets_below(${PROJECT_SOURCE_DIR} BUILDSYSTEM_TARGETS _targets)
  foreach(_t ${_targets})
    get_target_property(_dir ${_t} SOURCE_DIR)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_dir})
    if(NOT _rel MATCHES "^(tests|bench)(/|$)" AND NOT _t STREQUAL target)
      add_dependencies(${target} ${_t})
    endif()
  endforeach()
endfunction()
