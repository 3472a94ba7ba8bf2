# One framework component: the folder lib/<layer>/<name>/ built as an object library of the same
# name, whose objects go into the one shared library virelo.
#
#   virelo_component(<name> [DEPENDS <component...>] [LIBS <target...>])
#
# DEPENDS names the components whose headers the folder includes (always written
# "<component>/<header>.h"); LIBS names outside libraries beyond Qt (QuaZip, exiv2, ...).
# A component sees the headers of the components it declares (and of theirs, which their
# headers need), nothing else: scripts/components.py --check holds every include to the
# declarations and the declared graph free of cycles.
set(VIRELO_COMPONENT_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/virelo-components)
set(VIRELO_COMPONENT_QT_LIBS
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Xml Qt5::Svg Qt5::PrintSupport
  Qt5::Multimedia Qt5::MultimediaWidgets)

function(virelo_component name)
  cmake_parse_arguments(C "" "" "DEPENDS;LIBS" ${ARGN})
  get_filename_component(_folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT _folder STREQUAL name)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt declares the component '${name}'")
  endif()
  file(GLOB _files CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} OBJECT ${_files})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # "<name>/<header>.h" resolves through a folder holding only a link to this component, so
  # a user reaches this component's headers and no other's.
  set(_include ${VIRELO_COMPONENT_INCLUDE_ROOT}/${name})
  file(MAKE_DIRECTORY ${_include})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_include}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${_include})
  # Its own headers, for the forms uic generates elsewhere.
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC QT_DEPRECATED_WARNINGS)
  target_link_libraries(${name} PUBLIC ${VIRELO_COMPONENT_QT_LIBS} ${C_DEPENDS} ${C_LIBS})
  set_property(GLOBAL APPEND PROPERTY VIRELO_COMPONENTS ${name})
  set_property(GLOBAL PROPERTY VIRELO_COMPONENT_SOURCE_${name} ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
