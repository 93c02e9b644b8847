#pragma once

namespace engine {

class RectTransform;

// What an object asks of the layout around it, per axis (0 horizontal, 1 vertical): a layout element's
// values where it sets them, else its layout group's totals, else its graphic's (a text's size, a
// sprite's). Flexible sizes share the room left over.
namespace LayoutUtility {
float minSize(RectTransform& rect, int axis);
// Never below the minimum.
float preferredSize(RectTransform& rect, int axis);
float flexibleSize(RectTransform& rect, int axis);
bool ignoresLayout(RectTransform& rect);
}  // namespace LayoutUtility

// Runs layout groups and size fitters: the needs of every group from the children up, then sizes and
// places from the root down, horizontally and then vertically.
class LayoutRebuilder {
public:
    static void rebuild(RectTransform& root);
    // The rebuild of everything waiting in the world, and of root's layout, at once: for code that reads
    // sizes in the frame it changed them.
    static void forceRebuildLayoutImmediate(RectTransform& root);
    static void markLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
