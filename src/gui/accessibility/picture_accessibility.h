#pragma once

namespace balvento {

// To a screen reader the plot surface and the emblem are pictures, not the
// empty panel and plain widget Qt would take them for. Called by both before
// anything can ask for their accessible interface; once is enough.
void usePictureAccessibility();

}  // namespace balvento
