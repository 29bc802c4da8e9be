# Options every target of the project shares: link against ladovir_options.
# A name that hides another is a warning, and no QString is made from a bare
# char pointer: every text states its encoding (QStringLiteral, fromUtf8).
option(LADOVIR_WERROR "Treat compiler warnings as errors" OFF)

add_library(ladovir_options INTERFACE)
target_compile_options(ladovir_options INTERFACE -Wall -Wextra -Wshadow)
target_compile_definitions(ladovir_options INTERFACE
  QT_NO_KEYWORDS QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_CAST_FROM_ASCII)
if(LADOVIR_WERROR)
  target_compile_options(ladovir_options INTERFACE -Werror)
endif()
target_include_directories(ladovir_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(LADOVIR_SANITIZE)
  target_compile_options(ladovir_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(ladovir_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds one layer's library from the sources in its folder.
function(ladovir_layer name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ladovir_options ${ARGN})
endfunction()
