# The export test loads the built library.
add_dependencies(test_wallpaper rvwiz)
