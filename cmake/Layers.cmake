# add_layer(<name> [USES <library>...] [WIN32_ONLY <file>...] [PORTABLE <file>...] [EXCEPT <file>...])
#
# Makes a library of the sources in the current folder.
#   USES        the layers that it may include, and the system libraries that it calls
#   WIN32_ONLY  the sources that the native build leaves out
#   PORTABLE    the other way round: the only sources that the native build takes
#   EXCEPT      sources that belong to a program instead
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;WIN32_ONLY;PORTABLE;EXCEPT")
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${layer_EXCEPT})
    if(NOT WIN32)
        if(layer_PORTABLE OR "PORTABLE" IN_LIST layer_KEYWORDS_MISSING_VALUES)
            set(sources ${layer_PORTABLE})
        endif()
        list(REMOVE_ITEM sources ${layer_WIN32_ONLY})
        # Windows' own libraries and the layers made only of calls to them don't exist here.
        list(TRANSFORM layer_USES REPLACE ".+" "$<TARGET_NAME_IF_EXISTS:\\0>")
    endif()

    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${layer_USES})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_USES})
    endif()
endfunction()
