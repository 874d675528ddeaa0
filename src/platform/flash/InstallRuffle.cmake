# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `npm ci` for the pinned Ruffle. A failure (no npm, no network) is reported and
# leaves the build going; the stamp is written only on success so a later build retries.
file(MAKE_DIRECTORY ${DEST})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${DEST})
find_program(NPM npm)
if(NOT NPM)
  message(WARNING "npm not found: building without Ruffle, songs will show an empty area")
  return()
endif()
execute_process(
  COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
          --fetch-retries=1 --fetch-timeout=30000
  WORKING_DIRECTORY ${DEST}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err
  TIMEOUT 300)
set(ruffle ${DEST}/node_modules/@ruffle-rs/ruffle)
if(rc EQUAL 0 AND EXISTS ${ruffle}/ruffle.js)
  # Where the player looks for it: beside the programs, as installed.
  file(REMOVE_RECURSE ${LAYOUT})
  file(COPY ${ruffle}/ DESTINATION ${LAYOUT} PATTERN "*.map" EXCLUDE)
  file(TOUCH ${DEST}/installed.stamp)
else()
  message(WARNING "Ruffle could not be installed (${rc}): songs will show an empty area\n${err}")
endif()
