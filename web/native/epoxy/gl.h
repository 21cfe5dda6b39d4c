#pragma once
// The browser build's stand-in for libepoxy: a WebGL2 context is OpenGL ES 3.0, whose entry
// points are linked directly, so nothing is loaded at run time and the context is never
// desktop GL.

#include <GLES3/gl3.h>

static inline int epoxy_is_desktop_gl(void) {
    return 0;
}
