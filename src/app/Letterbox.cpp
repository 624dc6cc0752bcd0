#include "app/Letterbox.h"

Viewport letterbox(int surfaceWidth, int surfaceHeight) {
    // Whole numbers throughout: width / height against 1280 / 1024, crossed.
    long long width = surfaceWidth, height = surfaceHeight;
    if (width * kPictureHeight > height * kPictureWidth) {
        width = height * kPictureWidth / kPictureHeight;  // bars left and right
    } else {
        height = width * kPictureHeight / kPictureWidth;  // bars above and below
    }
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return Viewport{int((surfaceWidth - width) / 2), int((surfaceHeight - height) / 2), int(width), int(height)};
}
