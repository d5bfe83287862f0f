# The about box, the exit notice and their pictures; included by ui/CMakeLists.txt.

# Empty by default: the about box then shows no address at all.
set(ZARKANE_CONTACT_EMAIL "" CACHE STRING
  "Contact e-mail address shown in the about box")
set(ZARKANE_WEB_ADDRESS "" CACHE STRING
  "Web address shown in the about box")

# As C string literals.
foreach(var ZARKANE_CONTACT_EMAIL ZARKANE_WEB_ADDRESS)
  string(REPLACE "\\" "\\\\" texte "${${var}}")
  string(REPLACE "\"" "\\\"" texte "${texte}")
  set(${var}_C "${texte}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/AdressesContact.h.in
  ${CMAKE_CURRENT_BINARY_DIR}/dialogs/AdressesContact.h @ONLY)
target_include_directories(zarkane_ui PUBLIC
  $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}/dialogs>)

target_sources(zarkane_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DialogueOk.h
  ${CMAKE_CURRENT_LIST_DIR}/DialogueOk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Legende.h
  ${CMAKE_CURRENT_LIST_DIR}/Legende.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelsNets.h
  ${CMAKE_CURRENT_LIST_DIR}/PixelsNets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About.h
  ${CMAKE_CURRENT_LIST_DIR}/About.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About.ui
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.h
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.ui
)

# Drawn by tools/art (scripts/make-art.sh), shared with the page (scripts/web.sh).
qt_add_resources(zarkane_ui "images"
  PREFIX "/images"
  BASE ${PROJECT_SOURCE_DIR}/images
  FILES
    ${PROJECT_SOURCE_DIR}/images/logo.bmp
    ${PROJECT_SOURCE_DIR}/images/sortie.bmp
    ${PROJECT_SOURCE_DIR}/images/zarkane-16.png
    ${PROJECT_SOURCE_DIR}/images/zarkane-32.png
    ${PROJECT_SOURCE_DIR}/images/zarkane-48.png
    ${PROJECT_SOURCE_DIR}/images/zarkane-64.png
    ${PROJECT_SOURCE_DIR}/images/zarkane-256.png
)
