// Clipping of scene renderers (effects, sprites) to an interface rectangle mask: with
// ENGINE_UI_CLIP_RECT, a fragment whose place in the root canvas's space ("_ZQ_WorldToUISpace")
// lies outside "_ClipRect" (xMin, yMin, xMax, yMax) is dropped.
#ifdef ENGINE_UI_CLIP_RECT
uniform vec4 _ClipRect;
uniform mat4 _ZQ_WorldToUISpace;
#ifdef VERTEX
out vec2 v_UIClipPosition;
#define UI_CLIP_VERTEX(position)                                                                   \
    v_UIClipPosition = (_ZQ_WorldToUISpace * vec4(ObjectToWorldPosition(position), 1.0)).xy
#endif
#ifdef FRAGMENT
in vec2 v_UIClipPosition;
#define UI_CLIP_FRAGMENT()                                                                         \
    if (any(lessThan(v_UIClipPosition, _ClipRect.xy)) ||                                           \
        any(greaterThan(v_UIClipPosition, _ClipRect.zw))) {                                        \
        discard;                                                                                   \
    }
#endif
#else
#define UI_CLIP_VERTEX(position)
#define UI_CLIP_FRAGMENT()
#endif
