# The activity files' icon, made from the program's own: a sheet of paper
# with a folded corner that carries the program's icon.
#
#   cmake -DICON=balvento.svg -DOUTPUT=file-type.svg -P FileTypeIcon.cmake
#
# The program's icon is a 128 x 128 SVG; its elements are set, scaled, inside
# the sheet, so the file type and the program keep one artwork.
file(READ "${ICON}" _icon)
string(REGEX REPLACE ".*<svg[^>]*>" "" _icon "${_icon}")
string(REGEX REPLACE "</svg>.*" "" _icon "${_icon}")
string(REGEX REPLACE "<!--[^>]*-->" "" _icon "${_icon}")
file(WRITE "${OUTPUT}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!-- Made at build time from the program's icon (cmake/FileTypeIcon.cmake). -->
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"0 0 128 128\">
  <path d=\"M22 4 H86 L110 28 V124 H22 Z\" fill=\"#ffffff\" stroke=\"#2b3a4a\" stroke-width=\"5\" stroke-linejoin=\"round\"/>
  <path d=\"M86 4 V28 H110\" fill=\"#e4ecf4\" stroke=\"#2b3a4a\" stroke-width=\"5\" stroke-linejoin=\"round\"/>
  <g transform=\"translate(32 44) scale(0.5625)\">${_icon}</g>
</svg>
")
