# Installs the pinned scorer with npm ci into a folder of the build tree.
# Run as: cmake -DNPM=<npm> -DSOURCE_DIR=<tools/crosscheck> -DINSTALL_DIR=<dir> -P NpmCi.cmake
foreach(var NPM SOURCE_DIR INSTALL_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "NpmCi.cmake: ${var} is not set")
  endif()
endforeach()

set(entry "${INSTALL_DIR}/node_modules/@kobalab/majiang-core/lib/index.js")
set(stamp "${INSTALL_DIR}/installed.lock")
# An install from the same lock file is kept; npm ci would only delete and rewrite it.
if(EXISTS "${entry}" AND EXISTS "${stamp}")
  file(SHA256 "${SOURCE_DIR}/package-lock.json" want)
  file(READ "${stamp}" have)
  if(want STREQUAL have)
    message(STATUS "majiang-core already installed in ${INSTALL_DIR}")
    return()
  endif()
endif()

file(MAKE_DIRECTORY "${INSTALL_DIR}")
file(REMOVE "${stamp}")
foreach(f package.json package-lock.json)
  file(COPY_FILE "${SOURCE_DIR}/${f}" "${INSTALL_DIR}/${f}" ONLY_IF_DIFFERENT)
endforeach()

# --prefer-offline: a package already in npm's cache is taken from there, so a machine that has
# installed it once needs no network; without one, a single retry keeps the failure quick. The
# package has no install scripts, so none is run.
execute_process(
  COMMAND "${NPM}" ci --no-audit --no-fund --ignore-scripts --prefer-offline --fetch-retries=1
  WORKING_DIRECTORY "${INSTALL_DIR}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "npm ci failed (${result}) in ${INSTALL_DIR}: the scorer of the cross-check (npm package "
    "@kobalab/majiang-core, pinned in tools/crosscheck/package-lock.json) could not be installed. "
    "npm needs the npm registry or a cache that holds the package; its own message is above.")
endif()
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "npm ci reported success but ${entry} is missing")
endif()
file(SHA256 "${SOURCE_DIR}/package-lock.json" want)
file(WRITE "${stamp}" "${want}")
