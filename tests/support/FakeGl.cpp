// The stand-in's OpenGL 1.1 and GLU: every call recorded, glGetString
// answering the configured extensions and the texture and list names fixed.

#include <GL/gl.h>
#include <GL/glu.h>

#include "FakeCalls.h"

using fake::record;

extern "C" {

// ---- state and the frame ------------------------------------------------------
void APIENTRY glEnable(GLenum cap) { record("glEnable", {double(cap)}); }
void APIENTRY glDisable(GLenum cap) { record("glDisable", {double(cap)}); }
// Integer arguments need the explicit double(), since an initializer list refuses the narrowing
// from a non-constant integer; a double holds every 32-bit value exactly, so no enum is altered.
void APIENTRY glBlendFunc(GLenum s, GLenum d) { record("glBlendFunc", {double(s), double(d)}); }
void APIENTRY glDepthFunc(GLenum f) { record("glDepthFunc", {double(f)}); }
void APIENTRY glHint(GLenum target, GLenum mode) { record("glHint", {double(target), double(mode)}); }
void APIENTRY glShadeModel(GLenum mode) { record("glShadeModel", {double(mode)}); }
// Floats widen to double without a cast and keep their float rounding: 0.1f is described as
// 0.100000001, so an expected call should be built from the same float value.
void APIENTRY glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { record("glClearColor", {r, g, b, a}); }
void APIENTRY glClearDepth(GLclampd depth) { record("glClearDepth", {depth}); }
// Combined flags are logged as one number: GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT is 16384 +
// 256 and reads glClear(16640).
void APIENTRY glClear(GLbitfield mask) { record("glClear", {double(mask)}); }
void APIENTRY glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    record("glViewport", {double(x), double(y), double(width), double(height)});
}
void APIENTRY glScissor(GLint x, GLint y, GLsizei w, GLsizei h) {
    record("glScissor", {double(x), double(y), double(w), double(h)});
}
// The extensions pointer leads straight into the configured string, so it holds only until a test
// changes that setting or calls reset(). Names other than GL_EXTENSIONS are answered with "fake".
const GLubyte *APIENTRY glGetString(GLenum name) {
    record("glGetString", {double(name)});
    return reinterpret_cast<const GLubyte *>(name == GL_EXTENSIONS ? fake::config().extensions.c_str() : "fake");
}

// ---- immediate mode -----------------------------------------------------------
void APIENTRY glBegin(GLenum mode) { record("glBegin", {double(mode)}); }
void APIENTRY glEnd() { record("glEnd"); }
void APIENTRY glColor3f(GLfloat r, GLfloat g, GLfloat b) { record("glColor3f", {r, g, b}); }
void APIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { record("glColor4f", {r, g, b, a}); }
// Vertices are logged one by one between glBegin and glEnd, and nothing checks that the pair
// matches; a test has to read that from the order of the log.
void APIENTRY glVertex2f(GLfloat x, GLfloat y) { record("glVertex2f", {x, y}); }
void APIENTRY glTexCoord2f(GLfloat s, GLfloat t) { record("glTexCoord2f", {s, t}); }

// ---- matrices -----------------------------------------------------------------
void APIENTRY glLoadIdentity() { record("glLoadIdentity"); }
void APIENTRY glMatrixMode(GLenum mode) { record("glMatrixMode", {double(mode)}); }
void APIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { record("glTranslatef", {x, y, z}); }
void APIENTRY glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { record("glRotatef", {a, x, y, z}); }
// No matrix stack is kept, so a push without its pop shows only as unequal counts in the log.
void APIENTRY glPushMatrix() { record("glPushMatrix"); }
void APIENTRY glPopMatrix() { record("glPopMatrix"); }
void APIENTRY glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    record("glOrtho", {l, r, b, t, n, f});
}
// Logged as a single GLU call; the matrix it would multiply in is not worked out or recorded.
void APIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    record("gluPerspective", {fovy, aspect, zNear, zFar});
}

// ---- pixels: the picture kept over a pause --------------------------------------
void APIENTRY glPixelStorei(GLenum name, GLint value) { record("glPixelStorei", {double(name), double(value)}); }
// The caller's buffer is left untouched, so its contents afterwards are whatever they were before
// the call; only the rectangle, format and type can be tested.
void APIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid *) {
    record("glReadPixels", {double(x), double(y), double(width), double(height), double(format), double(type)});
}
// The pixel pointer is left out of the log, because an address would differ between runs.
void APIENTRY glDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const GLvoid *) {
    record("glDrawPixels", {double(width), double(height), double(format), double(type)});
}
void APIENTRY glPixelZoom(GLfloat x, GLfloat y) { record("glPixelZoom", {x, y}); }
void APIENTRY glRasterPos2f(GLfloat x, GLfloat y) { record("glRasterPos2f", {x, y}); }

// ---- display lists and textures: the head-up display ------------------------------
GLuint APIENTRY glGenLists(GLsizei range) {
    record("glGenLists", {double(range)});
    // Every call answers 1, whatever the range, so two live lists would share a name. Zero would
    // mean failure to a caller.
    return 1;
}
// Nothing is compiled: calls made while a list is open are logged at once, in their place between
// glNewList and glEndList.
void APIENTRY glNewList(GLuint list, GLenum mode) { record("glNewList", {double(list), double(mode)}); }
void APIENTRY glEndList() { record("glEndList"); }
void APIENTRY glDeleteLists(GLuint list, GLsizei range) { record("glDeleteLists", {double(list), double(range)}); }
void APIENTRY glGenTextures(GLsizei n, GLuint *names) {
    record("glGenTextures", {double(n)});
    // Numbering starts again at 7 on each call: three textures get 7, 8 and 9, and the next single
    // one gets 7 again.
    for (GLsizei i = 0; i < n; ++i) names[i] = GLuint(7 + i);
}
void APIENTRY glDeleteTextures(GLsizei n, const GLuint *names) {
    // Only the first name is logged, so deleting 7, 8 and 9 reads glDeleteTextures(3, 7). With n
    // at 0 the array is not read.
    record("glDeleteTextures", {double(n), n > 0 ? double(names[0]) : 0.0});
}
void APIENTRY glBindTexture(GLenum target, GLuint name) { record("glBindTexture", {double(target), double(name)}); }
void APIENTRY glTexParameteri(GLenum target, GLenum name, GLint value) {
    record("glTexParameteri", {double(target), double(name), double(value)});
}
void APIENTRY glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                           GLenum format, GLenum type, const GLvoid *) {
    // Sizes and formats are logged but the texels are not, so a wrong image would not show here.
    record("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h), double(border),
                            double(format), double(type)});
}

}  // extern "C"
