#include "guided/UndrawnStep.h"

#include <GL/gl.h>

namespace {
UndrawnMethod method = UndrawnMethod::Scissor;
GLuint discardList = 0;  // the display list the undrawn frames are compiled into
}  // namespace

void setUndrawnMethod(UndrawnMethod m) { method = m; }

void beginUndrawnStep() {
    if (method == UndrawnMethod::Scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
    } else {
        if (!discardList) discardList = glGenLists(1);
        glNewList(discardList, GL_COMPILE);  // each compile replaces the last
    }
}

void endUndrawnStep() {
    if (method == UndrawnMethod::Scissor)
        glDisable(GL_SCISSOR_TEST);
    else
        glEndList();
}

void releaseUndrawnStep() {
    if (discardList) glDeleteLists(discardList, 1);
    discardList = 0;
}
