#pragma once
// The UI's two places in the frame (see Runtime.h for the order of one frame):
//
//   step 1  UpdateUi()      after input is read: the layout pass, then pointer presses, releases
//                           and clicks (EventSystem), so click handlers run before Start and Update
//   step 6  DrawUi(draw)    the layout pass again, then every canvas into the 2D draw list, which
//                           the renderer draws after the scene cameras
//
// The app wires both: InstallUi(engine.runtime) once after the engine is made (it runs UpdateUi
// after whatever the runtime's readInput hook already does), and DrawUi from the renderer's
// overlay hook:
//
//   platform::InstallUi(engine.runtime);
//   renderer.drawOverlay = [&] { platform::DrawUi(draw2d); backend.Draw(draw2d.List(), w, h); };
//
// Headless tests call InstallUi on their TestWorld's runtime and DrawUi on a Draw2D of their own.
namespace platform {

class Draw2D;
class Runtime;

void UpdateUi();            // frame step 1, after input is read
void DrawUi(Draw2D& draw);  // frame step 6; begins the draw list's frame, then fills it
void InstallUi(Runtime& runtime);  // chains UpdateUi onto runtime.readInput; call once per runtime

} // namespace platform
