#pragma once

namespace engine {

class RectTransform;

// The layout pass. Changes mark rectangles; once a frame, before drawing, the canvas system rebuilds each marked
// rectangle's layout root: the topmost ancestor reached through parents that hold layout groups. A rebuild asks
// the sizes bottom up and sets rectangles top down, widths first, then heights.
namespace layout {

void MarkForRebuild(RectTransform& rect);
// True while a pass runs; marks made meanwhile wait for the next frame's pass.
bool IsRebuilding();
// The frame's pass over everything marked.
void RebuildMarked();
// Lays out the root above rect at once, for code that needs sizes now.
void ForceRebuild(RectTransform& rect);
// Forgets every mark.
void Clear();

// The size an object asks for along an axis, from its layout items: min, preferred (never below min) and
// flexible (the share of spare room it takes).
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

}  // namespace layout
}  // namespace engine
