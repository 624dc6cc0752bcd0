// The pixel calls of OpenGL 1 that emscripten's GL emulation lacks, for the
// one caller that makes them (the pause screen's kept picture): the picture
// is drawn as a texture over the rectangle the pixels would cover. The
// native build keeps its own driver's calls.

#include <GL/gl.h>

namespace {

// Where the pixels go, in normalised device coordinates (the caller sets
// identity matrices, as glDrawPixels' raster position needs).
float rasterX = -1, rasterY = -1;
float zoomX = 1, zoomY = 1;

}  // namespace

extern "C" {

void glRasterPos2f(GLfloat x, GLfloat y) {
    rasterX = x;
    rasterY = y;
}

void glPixelZoom(GLfloat x, GLfloat y) {
    zoomX = x;
    zoomY = y;
}

void glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels) {
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (width <= 0 || height <= 0 || viewport[2] <= 0 || viewport[3] <= 0) return;
    const float right = rasterX + 2.0f * float(width) * zoomX / float(viewport[2]);
    const float top = rasterY + 2.0f * float(height) * zoomY / float(viewport[3]);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Any size: no mipmaps, edges clamped, as WebGL asks of such textures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, type, pixels);
    const GLboolean textured = glIsEnabled(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(rasterX, rasterY);
    glTexCoord2f(1, 0);
    glVertex2f(right, rasterY);
    glTexCoord2f(1, 1);
    glVertex2f(right, top);
    glTexCoord2f(0, 1);
    glVertex2f(rasterX, top);
    glEnd();
    if (!textured) glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &texture);
}

}  // extern "C"
