# Installs the pinned tile artwork with npm into a folder of the build tree.
# Run as: cmake -DNPM=<npm> -DSOURCE_DIR=<dir with package.json + lock> -DINSTALL_DIR=<dir> -DSTAMP=<file> -P NpmInstall.cmake
foreach(var NPM SOURCE_DIR INSTALL_DIR STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "NpmInstall.cmake: ${var} is not set")
  endif()
endforeach()

file(MAKE_DIRECTORY "${INSTALL_DIR}")
foreach(f package.json package-lock.json)
  file(COPY_FILE "${SOURCE_DIR}/${f}" "${INSTALL_DIR}/${f}" ONLY_IF_DIFFERENT)
endforeach()

# No package of ours needs an install script, so none is run.
execute_process(
  COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts
  WORKING_DIRECTORY "${INSTALL_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "npm ci failed (${result}) in ${INSTALL_DIR}: the tile artwork (npm package riichi-mahjong-tiles, "
    "pinned in assets/tiles/package-lock.json) could not be installed. npm needs to reach the npm registry; "
    "its own message is above.")
endif()

set(entry "${INSTALL_DIR}/node_modules/riichi-mahjong-tiles/dist/index.js")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "npm ci reported success but ${entry} is missing")
endif()
file(TOUCH "${STAMP}")
