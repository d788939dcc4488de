#pragma once

#include <glm/glm.hpp>

#include "engine/canvas/canvas_draw_context.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// Something a canvas object shows in its rectangle. As a raycast target it also takes taps there.
class Graphic : public Component {
 public:
  static void Reflect(TypeInfo<Graphic>& type);

  Color color;
  bool raycastTarget = true;

  // A colour that buttons multiply in for their states, apart from the authored colour.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // Null until the graphic has been created on an object with a rectangle.
  RectTransform* Rect() const;
  // Adds this graphic's items to the frame's drawing.
  virtual void Draw(CanvasDrawContext& context) const = 0;
  // Whether a point in canvas units falls on the graphic; by default, whether it falls in its rectangle.
  virtual bool ContainsPoint(glm::vec2 canvasPoint) const;

  void OnCreate() override;

 protected:
  // The authored colour with the tint and the groups' alpha multiplied in.
  Color DrawColor(float alpha) const;
  CanvasCorners Quad() const;

 private:
  Color tint_;
  bool live_ = false;
};

Color Multiply(Color a, Color b);

}  // namespace engine
