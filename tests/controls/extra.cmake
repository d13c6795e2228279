# The link-label tests receive the desktop opener's calls in a QObject slot.
set_target_properties(test_controls PROPERTIES AUTOMOC ON)
