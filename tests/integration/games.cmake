# SPDX-License-Identifier: GPL-3.0-or-later
# The games chooser and the four general games on the sample course: a driver script walks
# from the menu through each game (a right and a wrong answer, "NewQ", "ButExit") and back.
if(TARGET sample-content)
  add_test(NAME games_walk
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/games/check_games.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin
                   ${CMAKE_CURRENT_SOURCE_DIR}/integration/games)
  set_tests_properties(games_walk PROPERTIES LABELS integration TIMEOUT 120)
endif()
