# The start-up benchmark; included by bench/CMakeLists.txt. Needs the program itself.
if(TARGET zarkane)
  add_library(zarkane_crochet_peinture MODULE CrochetPeinture.cpp)
  target_link_libraries(zarkane_crochet_peinture PRIVATE Qt6::Widgets)

  add_executable(zarkane_nu ProgrammeNu.cpp)
  target_link_libraries(zarkane_nu PRIVATE Qt6::Widgets)
  set_source_files_properties(${ZARKANE_MAP_BMP} PROPERTIES QT_RESOURCE_ALIAS algerie.bmp)
  qt_add_resources(zarkane_nu "carte_nu" PREFIX "/carte" FILES ${ZARKANE_MAP_BMP})

  add_executable(zarkane_bench_demarrage DemarrageBench.cpp)
  target_link_libraries(zarkane_bench_demarrage PRIVATE benchmark::benchmark)
  add_dependencies(zarkane_bench_demarrage zarkane zarkane_nu zarkane_crochet_peinture)
  target_compile_definitions(zarkane_bench_demarrage PRIVATE
    ZARKANE_PROGRAMME="$<TARGET_FILE:zarkane>"
    ZARKANE_PROGRAMME_NU="$<TARGET_FILE:zarkane_nu>"
    ZARKANE_CROCHET="$<TARGET_FILE:zarkane_crochet_peinture>")
endif()
