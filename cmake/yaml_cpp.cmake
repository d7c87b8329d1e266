# yaml-cpp, vendored in third_party/yaml-cpp/ (see its VERSION.md), built from
# those sources by every build: propulsigraf_yaml_cpp(<target>) makes a static
# library of them. Its own warnings stay out of the project's -Werror (-w),
# and its headers come in as system headers, included with angle brackets.
set(PROPULSIGRAF_YAML_CPP_DIR ${PROJECT_SOURCE_DIR}/third_party/yaml-cpp)
file(GLOB PROPULSIGRAF_YAML_CPP_SOURCES CONFIGURE_DEPENDS
     ${PROPULSIGRAF_YAML_CPP_DIR}/src/*.cpp ${PROPULSIGRAF_YAML_CPP_DIR}/src/contrib/*.cpp)

function(propulsigraf_yaml_cpp target)
  add_library(${target} STATIC ${PROPULSIGRAF_YAML_CPP_SOURCES})
  target_include_directories(${target} PRIVATE ${PROPULSIGRAF_YAML_CPP_DIR}/src)
  target_include_directories(${target} SYSTEM PUBLIC ${PROPULSIGRAF_YAML_CPP_DIR}/include)
  target_compile_options(${target} PRIVATE -w)
endfunction()
