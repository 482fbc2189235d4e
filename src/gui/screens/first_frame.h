#pragma once

class QWidget;

namespace balvento {

// Makes a hidden window's first frame on the screen cheap, ahead of showing
// it: its native window made, its pixel buffer sized and drawn on once, off
// the screen. That first drawing finds the window's fonts, glyphs and the
// style's pictures and touches the buffer's memory, so the frame the user
// waits for only paints. The window stays hidden and unchanged.
void prepareFirstFrame(QWidget& window);

}  // namespace balvento
