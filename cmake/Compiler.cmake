# Compiler and linker settings of the three builds: release, checked and native.
option(SHIPPING "Build the program as it ships instead of the unit tests" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})

# Designated initialisers leave the rest of a Win32 record zero on purpose.
set(options -Wall -Wextra -Wshadow=local -Wno-missing-field-initializers -Werror -fexec-charset=CP1251)

if(WIN32)
    enable_language(RC)
    # With later version numbers the headers silently pick imports that NT 5.0 lacks.
    add_compile_definitions(WINVER=0x0500 _WIN32_WINNT=0x0500 _WIN32_IE=0x0501 PSAPI_VERSION=1)
    add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
    add_link_options(-static)
endif()

if(SHIPPING)
    list(APPEND options -O2)
    add_compile_definitions(NDEBUG)
elseif(WIN32)
    # The debugging information in the form that Wine's debugger reads.
    list(APPEND options -Og -gdwarf-4 -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    list(APPEND options -Og -g1 -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")
