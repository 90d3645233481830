# Helpers shared by every library, the program and the tests.

# vizizi_add_library(NAME ROOT <include root> LIBS <link libraries...>)
# A shared library made of every source below the calling folder. Headers are
# reached from the include root, so that "receiver/protocol/Core.h" names
# receiver::protocol::Core.
function(vizizi_add_library name)
    cmake_parse_arguments(ARG "" "ROOT" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(NOT cpp_sources)
        # Headers only so far: an interface target keeps dependants building.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${ARG_ROOT})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        return()
    endif()
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${ARG_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# vizizi_add_test(NAME SOURCES <files...> LIBS <libraries...> [TIMEOUT <s>]
#                  [ENV <variables...>] [FUNCTIONS <test functions...>])
# One Qt Test executable registered with CTest. Tests run offscreen, with the
# settings written to a throw-away place (QStandardPaths test mode is set by
# each test that touches settings). With FUNCTIONS, each of those test
# functions is a CTest test of its own, NAME_FUNCTION, with its own time-out,
# so that they run side by side; "FUNCTION:ROW" runs one row of a function's
# table as NAME_FUNCTION_ROW (its characters other than letters and digits
# made "_"). Every function and row of the executable must then be named:
# NAME_listed fails on one that is not.
function(vizizi_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV;FUNCTIONS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test vizizi_testsupport ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    # A test compiles file by file: GCC keeps quiet about a test class that
    # holds the file's own local types only in the file it is given.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    # The Qt headers come precompiled, shared by every test (tests/support);
    # not into the test's moc file, mostly empty, which would read them for
    # nothing.
    target_precompile_headers(${name} REUSE_FROM vizizi_testsupport)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(tests)
    if(ARG_FUNCTIONS)
        foreach(function ${ARG_FUNCTIONS})
            string(MAKE_C_IDENTIFIER "${function}" id)
            add_test(NAME ${name}_${id} COMMAND ${name} ${function})
            list(APPEND tests ${name}_${id})
        endforeach()
        add_test(NAME ${name}_listed
            COMMAND ${CMAKE_COMMAND} -D "program=$<TARGET_FILE:${name}>" -D "listed=${ARG_FUNCTIONS}"
                    -P ${PROJECT_SOURCE_DIR}/cmake/AllFunctionsListed.cmake)
        set_tests_properties(${name}_listed PROPERTIES TIMEOUT 60
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(tests ${name})
    endif()
    set_tests_properties(${tests} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FATAL_WARNINGS=0;${ARG_ENV}")
endfunction()

# vizizi_add_qml_resources(TARGET)
# Compiles the QML module "main" (everything under app/Qml) and the assets into
# TARGET as Qt resources: views under qrc:/main/Qml/, icons and the font under
# :/assets/. The program and the QML tests share this one list.
function(vizizi_add_qml_resources target)
    set(app_dir ${PROJECT_SOURCE_DIR}/app)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${app_dir}
        ${app_dir}/Qml/*.qml ${app_dir}/Qml/*.js ${app_dir}/Qml/qmldir)
    file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${app_dir}/assets
        ${app_dir}/assets/*)
    set(asset_paths)
    set(asset_bare_paths)
    foreach(f ${asset_files})
        list(APPEND asset_paths ${app_dir}/assets/${f})
        set_source_files_properties(${app_dir}/assets/${f} PROPERTIES QT_RESOURCE_ALIAS ${f})
        # Icons are also reachable without their suffix (":/assets/backA"):
        # a copy in the build tree carries the bare name as its alias.
        if(f MATCHES "\\.svg$")
            string(REGEX REPLACE "\\.svg$" "" bare ${f})
            set(copy ${CMAKE_CURRENT_BINARY_DIR}/vizizi_assets_bare/${bare})
            configure_file(${app_dir}/assets/${f} ${copy} COPYONLY)
            set_source_files_properties(${copy} PROPERTIES QT_RESOURCE_ALIAS ${bare})
            list(APPEND asset_bare_paths ${copy})
        endif()
    endforeach()
    if(qml_files)
        set(qml_paths)
        foreach(f ${qml_files})
            list(APPEND qml_paths ${app_dir}/${f})
        endforeach()
        qt_add_resources(${target} "vizizi_qml_${target}"
            PREFIX "/main" BASE ${app_dir} FILES ${qml_paths})
    endif()
    if(asset_paths)
        qt_add_resources(${target} "vizizi_assets_${target}"
            PREFIX "/assets" FILES ${asset_paths})
    endif()
    if(asset_bare_paths)
        qt_add_resources(${target} "vizizi_assets_bare_${target}"
            PREFIX "/assets" FILES ${asset_bare_paths})
    endif()
endfunction()

# vizizi_add_translations(TARGET)
# Compiles every app/i18n/*.ts into TARGET as Qt resources under /i18n/
# (":/i18n/main_ru.qm"), with Qt's own Russian catalogues beside them
# (":/i18n/qtbase_ru.qm" and so on). The program and the QML tests share this
# one list.
function(vizizi_add_translations target)
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/i18n/*.ts)
    if(NOT ts_files)
        return()
    endif()
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} "vizizi_i18n_${target}"
        PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
    # Qt's own texts travel with the program's.
    vizizi_add_qt_translations(${target})
endfunction()

# vizizi_add_font(TARGET)
# Compiles the program's font, Debian's Roboto, into TARGET as the resource
# ":/assets/fonts/Roboto.ttf", so that the program finds it wherever it is
# installed.
set(VIZIZI_FONT_SOURCE /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
    CACHE FILEPATH "The Roboto font compiled into the program")
function(vizizi_add_font target)
    if(NOT EXISTS ${VIZIZI_FONT_SOURCE})
        message(WARNING "${VIZIZI_FONT_SOURCE} is missing (package fonts-roboto-unhinted): "
                        "the program will use the platform font")
        return()
    endif()
    set_source_files_properties(${VIZIZI_FONT_SOURCE} PROPERTIES QT_RESOURCE_ALIAS fonts/Roboto.ttf)
    qt_add_resources(${target} "vizizi_font_${target}" PREFIX "/assets" FILES ${VIZIZI_FONT_SOURCE})
endfunction()

# vizizi_add_qt_translations(TARGET)
# Compiles Qt's own Russian catalogues of the modules whose texts the program
# shows (package qt6-translations-l10n) into TARGET beside the program's, as
# ":/i18n/qtbase_ru.qm" and so on, so that the texts Qt builds (socket,
# serial port and Bluetooth errors, dialog buttons) follow the language too.
set(VIZIZI_QT_CATALOGUES qtbase qtserialport qtconnectivity qtdeclarative)
function(vizizi_add_qt_translations target)
    set(catalogues)
    foreach(module ${VIZIZI_QT_CATALOGUES})
        set(catalogue ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/${module}_ru.qm)
        if(NOT EXISTS ${catalogue})
            message(WARNING "${catalogue} is missing (package qt6-translations-l10n): "
                            "Qt's own texts will stay English")
            continue()
        endif()
        set_source_files_properties(${catalogue} PROPERTIES QT_RESOURCE_ALIAS ${module}_ru.qm)
        list(APPEND catalogues ${catalogue})
    endforeach()
    if(catalogues)
        qt_add_resources(${target} "vizizi_qt_i18n_${target}" PREFIX "/i18n" FILES ${catalogues})
    endif()
endfunction()
