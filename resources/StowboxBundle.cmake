# stowbox_add_bundle(NAME <bundle> FILES <file>...): embeds files into the application as
# one resource bundle (rcc format version 3, zstd where it pays). Each file is addressed
# by its QT_RESOURCE_ALIAS under ":/". The bundle's static initialiser must reach every
# executable that links stowbox_app, so it is never archived inside the static library.
function(stowbox_add_bundle)
  cmake_parse_arguments(arg "" "NAME" "FILES" ${ARGN})
  set(rcc_options --format-version 3 --compress-algo zstd)
  get_target_property(app_type stowbox_app TYPE)
  if(app_type STREQUAL "STATIC_LIBRARY")
    # Qt puts the bundle into an object library whose objects go on every link line.
    qt_add_resources(stowbox_app ${arg_NAME} PREFIX "/" FILES ${arg_FILES} OPTIONS ${rcc_options})
  else()
    # stowbox_app has no sources of its own yet (an interface library): the same object
    # library mechanism, by hand.
    add_library(${arg_NAME}_objects OBJECT)
    qt_add_resources(${arg_NAME}_objects ${arg_NAME} PREFIX "/" FILES ${arg_FILES} OPTIONS ${rcc_options})
    target_link_libraries(${arg_NAME}_objects PRIVATE Qt6::Core)
    target_link_libraries(stowbox_app INTERFACE $<TARGET_OBJECTS:${arg_NAME}_objects>)
  endif()
endfunction()
