/*
 * Keeps a list of transforms and applies them to each committed shape, oldest first, each working
 * on the result of the one before. Pivots are converted to batch space when a transform is added,
 * while a shape's centre is the one it had before any transform.
 */
#include "draw/graphics2d.h"
#include "support/allocation.h"
#include "support/record_list.h"

namespace vrl {

void TGraphics2D::Rotate(TPivot type, float x, float y, float angle, int32_t count) {
  const auto [cosine, sine] = Direction(angle);
  // With y upwards this turns clockwise: 90 degrees takes (1, 0) to (0, -1).
  Transform(type, x, y, cosine, sine, -sine, cosine, count);
}

void TGraphics2D::Scale(TPivot type, float x, float y, float sx, float sy, int32_t count) {
  Transform(type, x, y, sx, 0, 0, sy, count);
}

void TGraphics2D::Transform(TPivot type, float x, float y, float m00, float m01, float m10, float m11,
                            int32_t count) {
  const TPoint pivot = ToBatchSpace(x, y);
  GuardAllocation(*Framework, [&] {
    AppendRecord(&Transforms, TTransform{type, pivot.x, pivot.y, m00, m01, m10, m11, count});
  });
}

void TGraphics2D::ClearTransforms() {
  while (Transforms.GetCount() > 0) RemoveTransform(0);
}

void TGraphics2D::RemoveTransform(uint32_t index) {
  // Must precede RemoveAt, after which the index no longer leads to this record.
  delete &RecordAt<TTransform>(&Transforms, index);
  Transforms.RemoveAt(index);
}

void TGraphics2D::ApplyTransforms(uint32_t first, uint32_t n, float cx, float cy) {
  for (uint32_t index = 0; index < Transforms.GetCount();) {
    auto& transform = RecordAt<TTransform>(&Transforms, index);
    const TPoint pivot =
        transform.Type == kPivotShapeCentre ? TPoint{cx, cy} : TPoint{transform.PivotX, transform.PivotY};
    for (TVertex& vertex : Run(first, n)) {
      const float dx = vertex.x - pivot.x;
      const float dy = vertex.y - pivot.y;
      vertex.x = (dx * transform.M00 + pivot.x) + dy * transform.M01;
      vertex.y = (dx * transform.M10 + pivot.y) + dy * transform.M11;
    }

    // A count of 1 drops to 0 and the record goes, its successor taking over the index. Zero or
    // less becomes -1 and stays until cleared.
    transform.Remaining = transform.Remaining > 0 ? transform.Remaining - 1 : -1;
    if (transform.Remaining == 0) {
      RemoveTransform(index);
    } else {
      ++index;
    }
  }
}

}  // namespace vrl
