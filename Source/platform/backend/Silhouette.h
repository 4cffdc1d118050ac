#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

/// The coverage of an object together with its children, from which masks, glows and shadows are made.
namespace brisq::backend::Silhouette {

uint64_t Stamp(const DisplayObject& object);
void Paint(BitmapData& target, const DisplayObject& object, const Matrix& matrix, bool asMask);

/// How many pixels a glow reaches beyond the silhouette.
int Reach(const GlowFilter& glow);
void TurnIntoGlow(BitmapData& silhouette, const GlowFilter& glow);

} // namespace brisq::backend::Silhouette
