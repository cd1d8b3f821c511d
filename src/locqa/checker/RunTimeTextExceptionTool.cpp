#include "locqa/checker/RunTimeTextExceptionTool.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Mathf.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor::QKToolKit {

namespace {

int Truncated(float value) {
    return Mathf::FloatToInt(std::trunc(value));
}

} // namespace

void RunTimeTextExceptionTool::Describe(TypeBuilder<RunTimeTextExceptionTool>& type) {
    using T = RunTimeTextExceptionTool;
    type.Method("DrawLine", &T::DrawLine, Script)
        .Method("DrawRect", &T::DrawRect, Script)
        .Method("DrawArrow", &T::DrawArrow, Script)
        .Method("DrawArrowHead", &T::DrawArrowHead, Script)
        .Method("DrawCircle", &T::DrawCircle, Script)
        .Method("IsOnEllipse", &T::IsOnEllipse, Script);
}

void RunTimeTextExceptionTool::DrawLine(Texture2D* tex, int x0, int y0, int x1, int y1,
                                        int thickness, Color color) {
    if (tex == nullptr) {
        return;
    }
    int width = tex->width();
    int height = tex->height();
    auto plot = [&](int x, int y) {
        for (int k = 0; k < thickness; ++k) {
            // Both sides are kept inside the texture: a rectangle partly off the screen must
            // not write past its edges.
            if (x + k >= 0 && y + k >= 0 && x + k < width && y + k < height) {
                tex->SetPixel(x + k, y + k, color);
            }
            if (x - k > 0 && y - k > 0 && x - k < width && y - k < height) {
                tex->SetPixel(x - k, y - k, color);
            }
        }
    };
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void RunTimeTextExceptionTool::DrawRect(Texture2D* tex, Rect rect, Color color) {
    if (tex == nullptr) {
        return;
    }
    int xMin = Truncated(rect.xMin());
    int yMin = Truncated(rect.yMin());
    int xMax = Truncated(rect.xMax());
    int yMax = Truncated(rect.yMax());
    DrawLine(tex, xMin, yMin, xMax, yMin, 2, color);
    DrawLine(tex, xMax, yMin, xMax, yMax, 2, color);
    DrawLine(tex, xMin, yMax, xMax, yMax, 2, color);
    DrawLine(tex, xMin, yMin, xMin, yMax, 2, color);
    tex->Apply();
}

void RunTimeTextExceptionTool::DrawArrow(Texture2D* tex, Vector2 start, Vector2 end, Color color) {
    if (tex == nullptr) {
        return;
    }
    int x0 = Truncated(start.x);
    int y0 = Truncated(start.y);
    int x1 = Truncated(end.x);
    int y1 = Truncated(end.y);
    DrawLine(tex, x0, y0, x1, y1, 2, color);
    DrawArrowHead(tex, x0, y0, x1, y1, 2, color);
    tex->Apply();
}

void RunTimeTextExceptionTool::DrawArrowHead(Texture2D* tex, int x, int y, int xEnd, int yEnd,
                                             int thickness, Color color) {
    float angle =
        std::atan2(static_cast<float>(yEnd - y), static_cast<float>(xEnd - x)) * Mathf::Rad2Deg;
    for (float side : {angle - 30.0f, angle + 30.0f}) {
        float radians = side * Mathf::Deg2Rad;
        int tipX = Truncated(static_cast<float>(xEnd) - 15.0f * std::cos(radians));
        int tipY = Truncated(static_cast<float>(yEnd) - 15.0f * std::sin(radians));
        DrawLine(tex, xEnd, yEnd, tipX, tipY, thickness, color);
    }
}

void RunTimeTextExceptionTool::DrawCircle(Texture2D* tex, Vector2 p1, Vector2 p2, Color color) {
    if (tex == nullptr) {
        return;
    }
    Vector2 centre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    float radiusX =
        std::sqrt((p1.x - centre.x) * (p1.x - centre.x) + (p1.y - centre.y) * (p1.y - centre.y));
    float radiusY =
        std::sqrt((p2.x - centre.x) * (p2.x - centre.x) + (p2.y - centre.y) * (p2.y - centre.y));
    int width = tex->width();
    int height = tex->height();
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            if (IsOnEllipse(centre, static_cast<float>(i), static_cast<float>(j), radiusX,
                            radiusY)) {
                tex->SetPixel(i, j, color);
            }
        }
    }
    tex->Apply();
}

bool RunTimeTextExceptionTool::IsOnEllipse(Vector2 centre, float x, float y, float radiusX,
                                           float radiusY) {
    float a = (x - centre.x) / radiusX;
    float b = (y - centre.y) / radiusY;
    float value = a * a + b * b;
    return value >= 0.95f && value <= 1.0f;
}

} // namespace Vantor::QKToolKit
