# programm(NAME [FORMEN lib...]): the widget-free model files in NAME/Modell/
# into NAME_Modell (Qt Core and the layer's core only), the other forms of
# folder NAME into NAME_Formen, main.cpp into the executable NAME. FORMEN names
# the form libraries the program builds in besides its own (see
# formbibliothek). Every form library is listed in the global property
# FORMBIBLIOTHEKEN, which the test binary links.
#
# formbibliothek(NAME QUELLEN file... [LINKS lib...]): a form that two
# programs build in, as a library of its own in its folder. Call it before
# programm() in the same folder, so that its files stay out of NAME_Formen.

function(formbibliothek NAME)
  cmake_parse_arguments(F "" "" "QUELLEN;LINKS" ${ARGN})
  list(TRANSFORM F_QUELLEN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${NAME} STATIC ${F_QUELLEN})
  target_include_directories(${NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC Laufzeit ${F_LINKS})
  set_property(DIRECTORY APPEND PROPERTY FORMBIBLIOTHEK_QUELLEN ${F_QUELLEN})
  set_property(GLOBAL APPEND PROPERTY FORMBIBLIOTHEKEN ${NAME})
endfunction()

# The model library links Qt Core only; this executable takes in every object
# of it, so a model that uses Qt Gui or Qt Widgets fails to link here (and one
# that includes their headers fails to compile in the model library).
function(modell_ohne_widgets_pruefen MODELL)
  add_executable(${MODELL}_ohne_Widgets ${PROJECT_SOURCE_DIR}/cmake/modell_pruefung.cpp)
  target_link_libraries(${MODELL}_ohne_Widgets PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${MODELL}>")
endfunction()

function(programm NAME)
  cmake_parse_arguments(P "" "" "FORMEN" ${ARGN})
  set(bibliotheken ${P_FORMEN})
  file(GLOB modellquellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Modell/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Modell/*.h)
  set(modell "")
  if(modellquellen)
    add_library(${NAME}_Modell STATIC ${modellquellen})
    target_include_directories(${NAME}_Modell PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Modell)
    target_link_libraries(${NAME}_Modell PUBLIC Laufzeit_Kern)
    modell_ohne_widgets_pruefen(${NAME}_Modell)
    set(modell ${NAME}_Modell)
  endif()
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER quellen EXCLUDE REGEX "/main\\.cpp$")
  get_property(vergeben DIRECTORY PROPERTY FORMBIBLIOTHEK_QUELLEN)
  if(vergeben)
    list(REMOVE_ITEM quellen ${vergeben})
  endif()
  if(quellen)
    add_library(${NAME}_Formen STATIC ${quellen})
    target_include_directories(${NAME}_Formen PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${NAME}_Formen PUBLIC Laufzeit ${modell} ${P_FORMEN})
    set_property(GLOBAL APPEND PROPERTY FORMBIBLIOTHEKEN ${NAME}_Formen)
    set(bibliotheken ${NAME}_Formen)
  endif()
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    return()
  endif()
  set(PROGRAMMNAME ${NAME})
  set(versionsquelle "")
  if(WIN32)
    set(ICON_PATH ${PROJECT_SOURCE_DIR}/shared/ressourcen/programm.ico)
    configure_file(${PROJECT_SOURCE_DIR}/shared/ressourcen/version.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/version.rc @ONLY)
    set(versionsquelle ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
  endif()
  add_executable(${NAME} WIN32 main.cpp ${versionsquelle})
  target_link_libraries(${NAME} PRIVATE ${bibliotheken})
  target_compile_definitions(${NAME} PRIVATE PROGRAMMNAME="${NAME}")
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  install(TARGETS ${NAME} RUNTIME DESTINATION bin)
  configure_file(${PROJECT_SOURCE_DIR}/shared/ressourcen/programm.desktop.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.desktop DESTINATION share/applications)
endfunction()
