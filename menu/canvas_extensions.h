#pragma once
// Fitting a picture into the box of its parent object.
#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {
class Image;
}

namespace CanvasExtensions {

// Sizes the picture's object to the largest size with its picture's
// proportions that fits in (1 - margin) of its parent's rect (the parent's
// width and height exchanged when the object is turned by 90 or 270
// degrees) and returns that size. With no parent, or no picture to take the
// proportions from, it changes nothing and returns the current size.
platform::Vec2 SizeToParent(platform::Image& image, float margin = 0);

// A new picture of the same size: the pixels closer to the centre (w/2, h/2)
// than min(w, h)/2 keep their colour, all others (those at exactly that
// distance too) become transparent black. Null for no picture.
platform::PictureRef RoundCrop(const platform::PictureRef& sourceTexture);

// A copy of the picture that can be changed freely.
platform::PictureRef duplicateTexture(const platform::PictureRef& texture);

}  // namespace CanvasExtensions
