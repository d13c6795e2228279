# The print tests draw the maker's pictures from bildpak.rcc, and from a second library that
# lacks "PRINT_MONTH_HEAD" to see a missing picture end the sheet.
set(print_partial_qrc ${CMAKE_CURRENT_BINARY_DIR}/print_partial_bildpak.qrc)
set(print_partial_entries "")
foreach(name IN ITEMS SKILLE PRINT_LOGO_MY PRINT_SKIFT_A PRINT_SKIFT_B PRINT_SKIFT_C
                      PRINT_SKIFT_D PRINT_SKIFT_E)
  string(TOLOWER ${name} file)
  string(REPLACE "print_logo_my" "../logo/wheel" file ${file})
  string(APPEND print_partial_entries
         "    <file alias=\"${name}\">${CMAKE_SOURCE_DIR}/resources/bildpak/${file}.svg</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${print_partial_qrc}
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n@print_partial_entries@  </qresource>\n</RCC>\n"
     @ONLY)
qt_add_binary_resources(rvwiz_print_partial_bildpak ${print_partial_qrc}
                        DESTINATION ${CMAKE_BINARY_DIR}/tests/print_partial_bildpak/bildpak.rcc)
add_dependencies(test_print rvwiz_print_partial_bildpak rvwiz_bildpak)

# The printer-queue tests need root to run the cups-pdf backend of their own scheduler; they
# reports 77 (skipped) otherwise.
# cups-pdf writes every queue's PDFs into one folder, where each test looks for its own: the
# two never run at the same time.
cmake_language(DEFER CALL set_tests_properties script.rvcal_print_cups script.print_wizard_cups
               PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK cups_pdf_out)
