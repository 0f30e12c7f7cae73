# What the tests, the fuzzers and the benchmarks share: a window for the page logic that
# records what it is asked to show, the worked six-hole whistle (its texts, its design, and
# its typing into that window), the other designs written as the pages give them, and the
# reading of a results sheet back into numbers. Headers only, included from the project root
# (#include "tests/FakeWindow.h"); linking the target brings the sheets along.
add_library(sorvel_test_support INTERFACE)
target_sources(sorvel_test_support INTERFACE
  FILE_SET HEADERS
  BASE_DIRS ${PROJECT_SOURCE_DIR}
  FILES
    ${CMAKE_CURRENT_LIST_DIR}/FakeWindow.h
    ${CMAKE_CURRENT_LIST_DIR}/WorkedDesign.h
    ${CMAKE_CURRENT_LIST_DIR}/WorkedWhistle.h
    ${CMAKE_CURRENT_LIST_DIR}/WorkedWhistleEntry.h
    ${CMAKE_CURRENT_LIST_DIR}/PageDesigns.h
    ${CMAKE_CURRENT_LIST_DIR}/ResultsSheetReading.h
    ${CMAKE_CURRENT_LIST_DIR}/DesignEntriesPrinter.h)
target_link_libraries(sorvel_test_support INTERFACE sorvel_sheets)
