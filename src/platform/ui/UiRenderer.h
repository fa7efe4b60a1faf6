#pragma once
// Fills a Draw2D list with every drawn canvas, in draw order (see Canvas.h). Per element, in tree
// order: its canvas group's alpha is pushed for the subtree; its Image is drawn (a sprite, the
// material's main texture, or a plain quad rounded by RoundedCorners); then its TextLabel, with
// the outline and shadow of a TextOutline and a TextShadow; an enabled Mask clips the children to
// its rectangle. A camera canvas is clipped to its camera's viewport. Sizes in canvas units
// (font sizes, radii, outline widths) are scaled to pixels by the element's space. An element
// whose world rotation turns it about the screen axis has its image and label drawn turned about
// the centre of its rectangle.
namespace platform {

class Draw2D;

class UiRenderer {
public:
    static void Draw(Draw2D& draw);  // frame step 6, after the layout pass
};

} // namespace platform
