#include "platform/render2d/Draw2DRecorder.h"

namespace platform {

void Draw2DRecorder::Draw(const Draw2DList& list, int screenWidth, int screenHeight) {
    last = list;  // copy-assigning keeps the storage of earlier frames
    ++frames;
    width = screenWidth;
    height = screenHeight;
}

} // namespace platform
