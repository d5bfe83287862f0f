# The fill benchmark; included by bench/CMakeLists.txt. OpenCV is an optional peer.
add_executable(zarkane_bench RemplissageBench.cpp)
target_link_libraries(zarkane_bench PRIVATE zarkane_atlas zarkane_support benchmark::benchmark)
target_compile_definitions(zarkane_bench PRIVATE ZARKANE_MAP_BMP="${ZARKANE_MAP_BMP}")

find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  target_link_libraries(zarkane_bench PRIVATE opencv_core opencv_imgproc)
  target_include_directories(zarkane_bench SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_compile_definitions(zarkane_bench PRIVATE ZARKANE_AVEC_OPENCV=1)
else()
  message(STATUS "OpenCV absent : le banc de remplissage est construit sans ce point de comparaison")
endif()
