# Precompiled Qt and standard headers: built once by a small target of their own and reused by every
# library (and, with the test framework added, by every test suite). A target whose flags differ just
# parses the headers itself.
function(vorlenk_precompiled_headers)
  set(source ${CMAKE_BINARY_DIR}/precompiled.cpp)
  # Written only when missing or different: a newer file would have the headers' target redo its moc
  # step, object and archive at every configure.
  file(CONFIGURE OUTPUT ${source} CONTENT "// Carries the precompiled headers.\n")
  add_library(VorlenkPrecompiled STATIC ${source})
  target_link_libraries(VorlenkPrecompiled PUBLIC Qt6::Core)
  target_precompile_headers(VorlenkPrecompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# The targets a QML module adds beside its library (the static plugin's stub, the stub that imports it,
# the compiled views' loader) each compile a source or two that read little but Qt headers: with the
# precompiled ones they compile in a quarter of the time.
function(vorlenk_view_module_precompiled module)
  foreach(target ${module}plugin ${module}plugin_init ${module}_qmlcache)
    if(TARGET ${target})
      target_precompile_headers(${target} REUSE_FROM VorlenkPrecompiled)
    endif()
  endforeach()
endfunction()

function(vorlenk_test_precompiled_headers)
  set(source ${CMAKE_BINARY_DIR}/precompiled_tests.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Carries the precompiled headers of the test suites.\n")
  add_library(VorlenkTestPrecompiled STATIC ${source})
  target_link_libraries(VorlenkTestPrecompiled PUBLIC Qt6::Core GTest::gtest GTest::gmock)
  target_precompile_headers(VorlenkTestPrecompiled PRIVATE ${CMAKE_SOURCE_DIR}/cmake/PrecompiledTests.h)
endfunction()

# A module is one library built from every source below its folder; sub-folders mirror its areas.
# APART names sources (below the folder) that another target builds.
function(vorlenk_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS;PRIVATE_LIBS;APART" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(apart IN LISTS ARG_APART)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${apart})
  endforeach()
  set(implementation ${sources})
  list(FILTER implementation INCLUDE REGEX "\\.cpp$")
  if(NOT implementation)
    # A module whose areas are headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_precompile_headers(${name} REUSE_FROM VorlenkPrecompiled)
  vorlenk_unity(${name})
endfunction()

# A library or test program compiles each folder of its sources as a few translation units of up to
# eight files rather than one per file: most of a sanitized file's compile goes to the headers, the
# templates and the inline code they bring, which a unit compiles once for all its files. A folder's
# files keep their unit when another folder changes, so adding a file recompiles only its neighbours.
# The units include the sources by their path below the checkout, so the compiler cache serves them in
# any other checkout. A source with flags of its own (SKIP_UNITY_BUILD_INCLUSION, definitions, options,
# no precompiled headers), or one that includes its own moc file or X11's headers, is compiled alone.
# The units are made when the folder's CMakeLists.txt is read to its end, after every such flag is set.
option(VORLENK_UNITY "Compile the libraries and test programs a folder at a time" ON)
set(VORLENK_UNITY_BATCH 8)

function(vorlenk_unity target)
  if(VORLENK_UNITY)
    # A deferred call reads its arguments when it runs, so the target's name goes in as text.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vorlenk_unity_sources [[${target}]])")
  endif()
endfunction()

function(vorlenk_unity_sources target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(unit_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_units)
  # Each source as "folder|path", so that sorted, a folder's own files come together.
  set(entries)
  set(views)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" generated)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${path}" ours)
    # The C++ the QML compiler writes for each view (its byte code and compiled bindings, in a namespace of
    # the view's own) reads the QML engine's headers, which the precompiled ones do not hold: its units read
    # them once. They are included by their path from the unit, which is the same in every tree.
    if(generated AND path MATCHES "/\\.rcc/qmlcache/.*_qml\\.cpp$")
      file(RELATIVE_PATH relative ${unit_dir} ${path})
      list(APPEND entries "views|${relative}")
      list(APPEND views ${path})
      set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
      continue()
    endif()
    # Other sources the build generates (QML type registrations, plugin stubs) stay as they are.
    if(generated OR NOT ours)
      continue()
    endif()
    set(own_flags FALSE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS SKIP_PRECOMPILE_HEADERS)
      get_source_file_property(value ${source} ${property})
      if(value)
        set(own_flags TRUE)
      endif()
    endforeach()
    # X11's headers define None, KeyPress and more as macros, which break Qt headers read after them.
    file(STRINGS ${path} alone REGEX "^#include (\"[^\"]*\\.moc\"|<X11/|<xcb/)")
    if(own_flags OR alone)
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    get_filename_component(source_folder ${relative} DIRECTORY)
    list(APPEND entries "${source_folder}|${relative}")
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  list(SORT entries)
  set(units)
  set(folder "")
  set(count 0)
  set(index 0)
  set(content "")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 source_folder)
    list(GET parts 1 relative)
    if(NOT source_folder STREQUAL folder OR count EQUAL VORLENK_UNITY_BATCH)
      if(count GREATER 0)
        list(APPEND units ${unit})
        file(CONFIGURE OUTPUT ${unit} CONTENT "${content}" @ONLY)
      endif()
      if(NOT source_folder STREQUAL folder)
        set(index 0)
      endif()
      set(folder ${source_folder})
      string(REPLACE "/" "_" name "${source_folder}")
      set(unit ${unit_dir}/${name}_${index}.cpp)
      math(EXPR index "${index} + 1")
      set(count 0)
      set(content "// Generated by the build: these sources as one translation unit.\n")
    endif()
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(count GREATER 0)
    list(APPEND units ${unit})
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}" @ONLY)
  endif()
  target_sources(${target} PRIVATE ${units})
  if(views)
    # A unit of views is compiled once the QML compiler has written every view it includes.
    foreach(unit IN LISTS units)
      if(unit MATCHES "/views_[0-9]+\\.cpp$")
        set_source_files_properties(${unit} PROPERTIES OBJECT_DEPENDS "${views}")
      endif()
    endforeach()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC holds a type of an anonymous namespace inside a template to its main file only; in a unit
    # every source is an included file, where such a type is what a test file is meant to hold.
    set_source_files_properties(${units} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
endfunction()

# One GoogleTest executable per module, from every test source below tests/<Module>.
# MEMORY_MB is what one shard of the suite holds for most of its run, child programs included, in the
# sanitized tree: ctest starts no more shards than the machine's memory holds when the scripts give it
# their resource file (scripts/test-resources.sh), and ignores it otherwise.
function(vorlenk_test_suite name)
  cmake_parse_arguments(ARG "" "MEMORY_MB;SHARDS" "LIBS" ${ARGN})
  if(NOT ARG_MEMORY_MB)
    set(ARG_MEMORY_MB 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}Tests ${sources})
  target_link_libraries(${name}Tests PRIVATE ${ARG_LIBS} VorlenkTestSupport GTest::gtest GTest::gmock)
  target_precompile_headers(${name}Tests REUSE_FROM VorlenkTestPrecompiled)
  vorlenk_unity(${name}Tests)
  # A position-independent sanitizer build spends seconds of each start relocating millions of
  # pointers, a fixed-address one a fraction of that.
  target_link_options(${name}Tests PRIVATE -no-pie)
  # Each suite runs as a few shards rather than one process per test: starting a sanitizer build costs
  # more than most tests, and a 2-core machine would spend the run starting processes. gtest splits
  # the tests between the shards by index, so every test runs exactly once.
  # A suite of long property runs takes more shards, so that no shard outlasts ctest's limit on a
  # machine that gives it a fraction of a core.
  set(shards 8)
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}Tests.shard${index} COMMAND ${name}Tests)
    set_tests_properties(${name}Tests.shard${index} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};TZ=Europe/Berlin;LANG=en_US.UTF-8;LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;FONTCONFIG_FILE=${VORLENK_TEST_FONTCONFIG}"
      RESOURCE_GROUPS "memory:${ARG_MEMORY_MB}")
  endforeach()
endfunction()

# The layer table (cmake/Layers.txt) names every area and the areas it may include. Reads it into
# VORLENK_AREAS, lowest first, and VORLENK_AREA_DEPS_<target> for each area's target.
function(vorlenk_area_target area out)
  string(REPLACE "/" "" name "${area}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(vorlenk_read_layers)
  # A new line in the table is a new area: the tree is configured again.
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/cmake/Layers.txt)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/Layers.txt lines)
  set(areas)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words area)
    list(APPEND areas ${area})
    vorlenk_area_target(${area} target)
    set(deps)
    foreach(dep IN LISTS words)
      if(NOT dep IN_LIST areas OR dep STREQUAL area)
        message(FATAL_ERROR "cmake/Layers.txt: ${area} names ${dep}, which is not an area above it")
      endif()
      vorlenk_area_target(${dep} dep_target)
      list(APPEND deps ${dep_target})
    endforeach()
    set(VORLENK_AREA_DEPS_${target} ${deps} PARENT_SCOPE)
  endforeach()
  set(VORLENK_AREAS ${areas} PARENT_SCOPE)
endfunction()

# The files of an area's folder (matching the globbing expressions) that no deeper area of the table holds.
function(vorlenk_area_files area out)
  set(patterns)
  foreach(pattern IN LISTS ARGN)
    list(APPEND patterns ${CMAKE_SOURCE_DIR}/${area}/${pattern})
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  foreach(other IN LISTS VORLENK_AREAS)
    if(other MATCHES "^${area}/")
      list(FILTER files EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other}/")
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The UI areas that are QML modules, from the layer table, in its order: VORLENK_VIEW_FEATURES, each area of
# VorlenkUI whose folder holds views or C++ types declared to QML, and VORLENK_LINTED_VIEW_FEATURES, those
# of them with views of their own, in name order. So a new feature is one line of the table.
function(vorlenk_find_view_features)
  set(features)
  set(linted)
  foreach(area IN LISTS VORLENK_AREAS)
    if(NOT area MATCHES "^VorlenkUI/")
      continue()
    endif()
    string(REGEX REPLACE "^VorlenkUI/" "" feature ${area})
    vorlenk_area_files(${area} views *.qml)
    if(views)
      list(APPEND features ${feature})
      list(APPEND linted ${feature})
      continue()
    endif()
    vorlenk_area_files(${area} headers *.h)
    foreach(header IN LISTS headers)
      file(STRINGS ${header} declarations
        REGEX "^[ \t]*QML_(ELEMENT|NAMED_ELEMENT|ANONYMOUS|VALUE_TYPE|INTERFACE|SINGLETON|UNCREATABLE|FOREIGN)")
      if(declarations)
        list(APPEND features ${feature})
        break()
      endif()
    endforeach()
  endforeach()
  list(SORT linted)
  set(VORLENK_VIEW_FEATURES ${features} PARENT_SCOPE)
  set(VORLENK_LINTED_VIEW_FEATURES ${linted} PARENT_SCOPE)
endfunction()

# A module split into areas: one library per area, from the files of the area's folder that no deeper
# area holds, linked only to the areas the layer table allows. The module's own target links them all.
function(vorlenk_layered_module module)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE unplaced CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${module}/*.cpp ${CMAKE_SOURCE_DIR}/${module}/*.h)
  set(area_targets)
  foreach(area IN LISTS VORLENK_AREAS)
    if(NOT area MATCHES "^${module}/")
      continue()
    endif()
    vorlenk_area_files(${area} sources *.cpp *.h)
    if(sources)
      list(REMOVE_ITEM unplaced ${sources})
    endif()
    vorlenk_area_target(${area} target)
    set(implementation ${sources})
    list(FILTER implementation INCLUDE REGEX "\\.cpp$")
    if(implementation)
      add_library(${target} STATIC ${sources})
      target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
      target_link_libraries(${target} PUBLIC ${VORLENK_AREA_DEPS_${target}} ${ARG_PUBLIC_LIBS})
      target_precompile_headers(${target} REUSE_FROM VorlenkPrecompiled)
      vorlenk_unity(${target})
    else()
      add_library(${target} INTERFACE)
      target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
      target_link_libraries(${target} INTERFACE ${VORLENK_AREA_DEPS_${target}} ${ARG_PUBLIC_LIBS})
    endif()
    list(APPEND area_targets ${target})
  endforeach()
  if(unplaced)
    list(JOIN unplaced "\n  " listing)
    message(FATAL_ERROR "Files of ${module} in no area of cmake/Layers.txt:\n  ${listing}")
  endif()
  add_library(${module} INTERFACE)
  target_link_libraries(${module} INTERFACE ${area_targets})
endfunction()

# Before `main`, the dynamic loader binds every symbol the Qt libraries and most others import (Debian links
# them to bind at start), asking the program's libraries for each in the order the program names them, then the
# libraries those need. In the link's own order Qt Core and the C++ and C runtime, where most lookups end, come
# eighteenth and later, so a lookup first asks libraries that hold few of the symbols: naming the most asked
# ones first cuts the libraries asked by two fifths and the loader's work before `main` by a fifth. They go
# before the objects, where --as-needed (the compiler's default) would drop them, so only libraries the
# program uses itself are named. Only Qt's inline and template copies are defined in more than one of the
# libraries, and for those the order changes just which identical copy the whole process shares.
# A library is a target, a file, or a runtime library the compiler links by itself (stdc++, m, c), which
# goes by its file name: the C++ driver moves a plain -lm or -lc to the end of the line.
function(vorlenk_lookup_order target)
  set(libraries)
  foreach(library IN LISTS ARGN)
    if(TARGET ${library})
      list(APPEND libraries $<TARGET_LINKER_FILE:${library}>)
    elseif(library IN_LIST CMAKE_CXX_IMPLICIT_LINK_LIBRARIES)
      list(APPEND libraries -l:lib${library}.so)
    elseif(library MATCHES "::")
      message(FATAL_ERROR "vorlenk_lookup_order: no target ${library} here")
    elseif(NOT library MATCHES "^(stdc\\+\\+|m|c)$")
      list(APPEND libraries ${library})
    endif()
  endforeach()
  target_link_options(${target} BEFORE PRIVATE LINKER:--push-state,--no-as-needed ${libraries} LINKER:--pop-state)
endfunction()

# A file-backed page of code is mapped in with its neighbours, so the code a start runs, scattered among code
# it does not, keeps nearly all of the program's 11 MB of code resident. Laid out first, in one run, the
# functions a start runs keep some 6 MB less of it resident; the functions the everyday changes run follow
# them, so that the first changes map in a few pages rather than megabytes (cmake/FunctionOrder.txt, which
# scripts/order-functions.sh writes). The rest is mapped in when a person first reaches it. Only LLD lays out
# by such a list: a Release link of TARGET uses it where LLD is there.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VORLENK_HAVE_LLD)
function(vorlenk_order_functions target)
  if(VORLENK_HAVE_LLD)
    set(order ${CMAKE_SOURCE_DIR}/cmake/FunctionOrder.txt)
    target_link_options(${target} PRIVATE "$<$<CONFIG:Release,RelWithDebInfo>:-fuse-ld=lld;LINKER:--symbol-ordering-file=${order};LINKER:--no-warn-symbol-ordering>")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()
