// Fills the target with `_Color`, whatever the source: what a painting starts from.
#shader "Vantor/PaintClear"
#property _MainTex texture clear "Source (unused)"
#property _Color color 0 0 0 0 "Fill"
#tags RenderType=Opaque

#pass "Clear"
#cull off
#zwrite off
#ztest off
#glsl
uniform vec4 _Color;

#ifdef VERTEX
void main() {
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    o_Color = _Color;
}
#endif
#endglsl
